/*
 * Converts colours between six-digit hexadecimal text and float channels, and reads them from the
 * body colour table. Text from tables and saves goes through ReadColourDigits, typed text through
 * ReadTypedColour; both call IsColourDigits first, and text that fails comes back as an empty
 * optional. The button report to analytics is separate from the conversions.
 */
#include "dress/hair_color.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/common_data.h"
#include "platform/log.h"
#include "services/analytics_controller.h"

namespace atelier {
namespace {

// The -1 for a non-digit is what IsColourDigits tests for; ReadColourDigits does its arithmetic
// after that test, so a -1 cannot enter a channel.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping before scaling keeps the result in 0..255, which ColourDigits needs to stay inside its
// sixteen digits. 0.5 scales to 127.5, which lround takes to 128.
int Channel(float value) {
  return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

bool IsColourDigits(std::string_view digits) {
  return digits.size() == 6 &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return HexDigit(c) >= 0; });
}

std::optional<platform::Color> ReadColourDigits(std::string_view digits, std::string_view where) {
  if (digits.empty()) return std::nullopt;
  if (!IsColourDigits(digits)) {
    platform::Log(std::string(where) + ": colour \"" + std::string(digits) +
                  "\" is not six hexadecimal digits; drawn untinted");
    return std::nullopt;
  }
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    // The first digit of a pair counts sixteens: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about
    // 0.502.
    channels[i] = static_cast<float>(HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1])) / 255.0f;
  }
  return platform::Color{channels[0], channels[1], channels[2], 1.0f};
}

std::string ColourDigits(platform::Color colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (float value : {colour.r, colour.g, colour.b}) {
    const int channel = Channel(value);
    // A channel of 200 gives 200 / 16 = 12, "C", then 200 % 16 = 8, so "C8".
    text += kDigits[channel / 16];
    text += kDigits[channel % 16];
  }
  return text;
}

std::optional<platform::Color> ColourTableEntry(int rowId) {
  const auto& table = CommonData::Instance().BodyColor;
  const ColoObject* row = table.Find(rowId);
  if (row == nullptr) return std::nullopt;
  // An empty label is logged here because ReadColourDigits passes over empty text without a log
  // line.
  if (row->colorLabel.empty()) {
    platform::Log(table.Name() + ": row " + std::to_string(rowId) + " has no colorLabel; drawn untinted");
    return std::nullopt;
  }
  return ReadColourDigits(row->colorLabel, table.Name() + " row " + std::to_string(rowId));
}

void HairColourAnalytics::ButtonClick(const std::string& click) {
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
    analytics->EventTrack("ButtonClick", {{"Click", click}});
  }
}

std::optional<std::string> ReadTypedColour(std::string_view typed) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!typed.empty() && isSpace(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && isSpace(typed.back())) typed.remove_suffix(1);
  // One "#" is taken off, after the trimming: " #ff8800 " gives "FF8800", while "# ff8800" keeps
  // its inner space and is refused.
  if (!typed.empty() && typed.front() == '#') typed.remove_prefix(1);
  if (!IsColourDigits(typed)) return std::nullopt;
  std::string digits(typed);
  for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return digits;
}

}  // namespace atelier
