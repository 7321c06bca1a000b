/*
 * Turns each analytics call into one ServiceEventLog record made of the service name, an
 * operation, the event or property name and, for most calls, a JSON object. Event parameters
 * become the object's fields, while a property is wrapped under the single key "value". No state
 * is kept between calls, and the operation name alone tells a set_once record from a set.
 */
#include "services/analytics_service.h"

#include "services/service_event_log.h"

namespace atelier {

namespace {
// The ordered object keeps the parameters in the order given; a repeated key stays at its first
// place with the last value.
nlohmann::ordered_json TypedObject(const AnalyticsParams& parameters) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) object[key] = value.ToJson();
  return object;
}
nlohmann::ordered_json ValueObject(const nlohmann::ordered_json& value) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  object["value"] = value;
  return object;
}
}  // namespace

void EventAnalyticsService::Track(const std::string& eventName) {
  ServiceEventLog::Instance().Write(kName, "track", eventName);
}

void EventAnalyticsService::Track(const std::string& eventName, const AnalyticsParams& parameters) {
  ServiceEventLog::Instance().Write(kName, "track", eventName, TypedObject(parameters));
}

void EventAnalyticsService::SetOnce(const std::string& property, const AnalyticsValue& value) {
  ServiceEventLog::Instance().Write(kName, "set_once", property, ValueObject(value.ToJson()));
}

void EventAnalyticsService::Set(const std::string& property, const AnalyticsValue& value) {
  ServiceEventLog::Instance().Write(kName, "set", property, ValueObject(value.ToJson()));
}

void AnalyticsService::LogEvent(const std::string& eventName, const Parameters& parameters) {
  // Without parameters the record still gets an empty object, unlike the one-argument Track, which
  // passes none.
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) object[key] = value;
  ServiceEventLog::Instance().Write(kName, "log_event", eventName, object);
}

void AnalyticsService::SetUserProperty(const std::string& property, const std::string& value) {
  ServiceEventLog::Instance().Write(kName, "set_user_property", property, ValueObject(value));
}

}  // namespace atelier
