/*
 * Checks the reader for tables that hold one JSON object per line between brackets, and the
 * promotion module's own event table. The reader tests compare the returned rows and their line
 * numbers with the messages logged while parsing, so the log capture has to exist before the parse
 * starts. The event test takes one listener through adding, broadcasting, a refused second
 * signature and two removals, each check building on the state the previous one left.
 */
#include "promo/line_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "promo/event_center.h"
#include "promo/records.h"
#include "support/log_capture.h"

namespace matrix {
namespace {

TEST(LineTable, BadLinesAreReportedAndLeftOutTheRestIsRead) {
  const std::string text =
      "[\n"
      "{\"linkId\":1,\"rotate_Link\":\"https://a.example/\"},\n"
      "not json\n"
      "{\"linkId\":\"two\",\"rotate_Link\":\"https://b.example/\"},\n"
      "[1,2]\n"
      "\n"
      "{\"linkId\":3}\n"
      "]";
  testsupport::LogCapture log;
  auto rows = ParseLineTable<LinkID>(text, "Matrix/Tables/Config/link", ReadLinkID);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].line, 2);
  EXPECT_EQ(rows[0].record.rotate_Link, "https://a.example/");
  EXPECT_EQ(rows[1].line, 7);
  // A missing address leaves the row in with an empty string, whereas a linkId of the wrong type
  // drops the row.
  EXPECT_EQ(rows[1].record.rotate_Link, "");
  EXPECT_TRUE(log.Contains("Matrix/Tables/Config/link:3: not one JSON object"));
  EXPECT_TRUE(log.Contains("Matrix/Tables/Config/link:4: linkId is not a whole number"));
  EXPECT_TRUE(log.Contains("Matrix/Tables/Config/link:5: not one JSON object"));
  EXPECT_TRUE(log.Contains("Matrix/Tables/Config/link:6: empty line"));
}

TEST(LineTable, ALineFeedAfterTheClosingBracketIsReported) {
  testsupport::LogCapture log;
  auto rows = ParseLineTable<MutiLanguage>("[\n{\"ID\":1,\"text\":\"a\"}\n]\n", "lang", ReadMutiLanguage);
  EXPECT_TRUE(log.Contains("lang:4: last line is not \"]\""));
  EXPECT_TRUE(log.Contains("lang:3: not one JSON object"));
  ASSERT_EQ(rows.size(), 1u);
}

TEST(ModuleEventCenter, KeepsItsOwnTableWithTheGamesRules) {
  EventCenter::Clear();
  int calls = 0;
  auto handle = EventCenter::AddListener<int>(EventType::Null, [&](int value) { calls += value; });
  EXPECT_FALSE(atelier::EventCenter::HasEntry(static_cast<atelier::EventType>(0)));
  EventCenter::Broadcast<int>(EventType::Null, 2);
  EXPECT_EQ(calls, 2);
  try {
    EventCenter::AddListener<bool>(EventType::Null, [](bool) {});
    FAIL() << "a second signature was accepted";
  } catch (const EventCenterError& error) {
    EXPECT_STREQ(error.what(),
                 "尝试为事件Null添加不同类型的委托，当前事件所对应委托是Callback<int>"
                 "，要添加的委托类型为Callback<bool>");
  }
  EXPECT_EQ(EventCenter::ListenerCount(EventType::Null), 1u);
  EventCenter::RemoveListener(EventType::Null, handle);
  EXPECT_EQ(EventCenter::ListenerCount(EventType::Null), 0u);
  // The first removal left the event without an entry, so removing the same handle again is
  // logged, not thrown.
  testsupport::LogCapture log;
  EventCenter::RemoveListener(EventType::Null, handle);
  EXPECT_TRUE(log.Contains("移除监听错误：没有事件码Null"));
}

}  // namespace
}  // namespace matrix
