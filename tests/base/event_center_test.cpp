/*
 * Checks the event center, whose static functions share one listener table across the process, and
 * the lazily built singleton base. The event tests add lambdas under an event type, broadcast with
 * the argument types spelled out, and read the effect from captured locals, the listener count or
 * the log. Using one event with two different signatures is expected to raise an error, while
 * removing from an event that has no entry is only logged.
 */
#include "base/event_center.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/singleton.h"
#include "support/log_capture.h"

namespace atelier {
namespace {

// Clearing on both sides keeps the tests independent of order. It also drops lambdas that captured
// a finished test's locals by reference, which a later broadcast would otherwise call.
class EventCenterTest : public ::testing::Test {
 protected:
  void SetUp() override { EventCenter::Clear(); }
  void TearDown() override { EventCenter::Clear(); }
};

TEST_F(EventCenterTest, BroadcastWithoutListenerDoesNothing) {
  EXPECT_NO_THROW(EventCenter::Broadcast<int>(EventType::Coin, 5));
  EXPECT_FALSE(EventCenter::HasEntry(EventType::Coin));
}

TEST_F(EventCenterTest, CallsListenersInOrderAddedAndTwiceWhenAddedTwice) {
  std::vector<std::string> calls;
  EventCenter::AddListener<int>(EventType::Coin,
                                [&](int total) { calls.push_back("a" + std::to_string(total)); });
  EventCenter::AddListener<int>(EventType::Coin,
                                [&](int total) { calls.push_back("b" + std::to_string(total)); });
  // A separate lambda with the same body as the second one. Equal-looking listeners are not
  // merged, so broadcasting 7 gives a7, b7, b7.
  EventCenter::AddListener<int>(EventType::Coin,
                                [&](int total) { calls.push_back("b" + std::to_string(total)); });
  EventCenter::Broadcast<int>(EventType::Coin, 7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "b7"}));
}

TEST_F(EventCenterTest, AddingAnotherSignatureRaisesAndKeepsTheFirstListener) {
  int received = 0;
  EventCenter::AddListener<int>(EventType::Coin, [&](int total) { received = total; });
  try {
    EventCenter::AddListener<bool>(EventType::Coin, [](bool) {});
    FAIL() << "expected an error";
  } catch (const EventCenterError& error) {
    EXPECT_STREQ(error.what(),
                 "尝试为事件Coin添加不同类型的委托，当前事件所对应委托是Callback<int>"
                 "，要添加的委托类型为Callback<bool>");
  }
  // The refused add must leave the entry as it was: still one listener, still reachable with an
  // int.
  EXPECT_EQ(EventCenter::ListenerCount(EventType::Coin), 1u);
  EventCenter::Broadcast<int>(EventType::Coin, 42);
  EXPECT_EQ(received, 42);
}

TEST_F(EventCenterTest, MismatchedSignaturesOnRemoveAndBroadcastRaiseTheFixedTexts) {
  auto handle = EventCenter::AddListener<int, std::string>(EventType::Lucky, [](int, std::string) {});
  try {
    // The cast selects the overload that takes an owner. The signature mismatch has to be raised
    // even though no listener was added with an owner to match.
    EventCenter::RemoveListener<bool>(EventType::Lucky, static_cast<const void*>(nullptr));
    FAIL() << "expected an error";
  } catch (const EventCenterError& error) {
    EXPECT_STREQ(error.what(),
                 "移除监听错误：尝试为事件Lucky移除不同类型的委托，当前委托类型为Callback<int, "
                 "string>，要移除的委托类型为"
                 "Callback<bool>");
  }
  try {
    EventCenter::Broadcast<>(EventType::Lucky);
    FAIL() << "expected an error";
  } catch (const EventCenterError& error) {
    EXPECT_STREQ(error.what(), "广播事件错误：事件Lucky对应的委托有不同类型");
  }
  // Both failed calls left the listener in place, so its handle still removes it and the entry
  // goes with it.
  EventCenter::RemoveListener(EventType::Lucky, handle);
  EXPECT_FALSE(EventCenter::HasEntry(EventType::Lucky));
}

TEST_F(EventCenterTest, RemovingTheLastListenerDropsTheEntryAndASecondRemovalIsLogged) {
  testsupport::LogCapture log;
  auto handle = EventCenter::AddListener<bool>(EventType::Music, [](bool) {});
  EventCenter::RemoveListener(EventType::Music, handle);
  EXPECT_FALSE(EventCenter::HasEntry(EventType::Music));
  EXPECT_TRUE(log.lines().empty());
  EventCenter::RemoveListener(EventType::Music, handle);
  EXPECT_TRUE(log.Contains("移除监听错误：没有事件码Music"));
}

TEST_F(EventCenterTest, OwnerRemovalTakesTheMostRecentListenerOfThatOwner) {
  std::vector<int> calls;
  int ownerA = 0, ownerB = 0;
  EventCenter::AddListener<>(
      EventType::Power, [&] { calls.push_back(1); }, &ownerA);
  EventCenter::AddListener<>(
      EventType::Power, [&] { calls.push_back(2); }, &ownerB);
  EventCenter::AddListener<>(
      EventType::Power, [&] { calls.push_back(3); }, &ownerA);
  // The owners were added in the order A, B, A. Removing by A takes the listener that pushes 3,
  // not the one that pushes 1, which leaves 1 and 2.
  EventCenter::RemoveListener<>(EventType::Power, &ownerA);
  EventCenter::Broadcast<>(EventType::Power);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  int stranger = 0;
  EventCenter::RemoveListener<>(EventType::Power, &stranger);  // not listed: nothing changes
  EXPECT_EQ(EventCenter::ListenerCount(EventType::Power), 2u);
}

TEST_F(EventCenterTest, ListenersChangedDuringABroadcastTakeEffectAfterIt) {
  int added = 0, second = 0;
  // Declared before the first listener, which captures it by reference, and filled in before the
  // broadcast that reads it.
  ListenerHandle<bool> secondHandle;
  EventCenter::AddListener<bool>(EventType::NextLogin, [&](bool) {
    EventCenter::RemoveListener(EventType::NextLogin, secondHandle);
    EventCenter::AddListener<bool>(EventType::NextLogin, [&](bool) { ++added; });
  });
  secondHandle = EventCenter::AddListener<bool>(EventType::NextLogin, [&](bool) { ++second; });
  EventCenter::Broadcast<bool>(EventType::NextLogin, true);
  EXPECT_EQ(second, 1);  // it was in the list when the broadcast began
  EXPECT_EQ(added, 0);
  // Two listeners at the start, less the removed one, plus the one added during the broadcast.
  EXPECT_EQ(EventCenter::ListenerCount(EventType::NextLogin), 2u);
}

TEST_F(EventCenterTest, FiveArgumentsOfAnyTypes) {
  std::string seen;
  EventCenter::AddListener<int, bool, std::string, float, std::vector<int>>(
      EventType::Appoint, [&](int a, bool b, std::string c, float d, std::vector<int> e) {
        seen = std::to_string(a) + (b ? "t" : "f") + c + std::to_string(static_cast<int>(d)) +
               std::to_string(e.size());
      });
  // With the types given explicitly, the braced list can become a vector; its size supplies the
  // final 3 in the expected text.
  EventCenter::Broadcast<int, bool, std::string, float, std::vector<int>>(EventType::Appoint, 1, true, "x",
                                                                          2.f, {1, 2, 3});
  EXPECT_EQ(seen, "1tx23");
}

struct Counter : SingleTon<Counter> {
  int value = 0;
};

TEST(SingleTonTest, ResetBuildsAFreshInstance) {
  Counter::Instance().value = 5;
  EXPECT_EQ(Counter::Instance().value, 5);
  Counter::SetInstance(nullptr);
  // Has to come before the next Instance() call, which builds a new object whose value starts at 0
  // rather than the earlier 5.
  EXPECT_FALSE(Counter::HasInstance());
  EXPECT_EQ(Counter::Instance().value, 0);
}

}  // namespace
}  // namespace atelier
