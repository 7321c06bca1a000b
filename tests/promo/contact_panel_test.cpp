/*
 * Checks the contact window from its rows to its greeting: which rows a region sees, what pressing
 * an address does, when the greeting appears and how it is declined, and how long the underlines
 * are. Tests either open the window through OpenContactBtn or place a copy in the screen's canvas
 * and let time run. The panel asks a replaceable Today function for the date, which lets a test
 * move between days. Declined greetings are remembered in the preferences, so the order of
 * placing, pressing and changing the day matters within a test.
 */
#include "promo/contact_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "core/toast_tip.h"
#include "data/prefs_store.h"
#include "platform/app/clipboard.h"
#include "platform/layout/layout.h"
#include "platform/render/draw_context.h"
#include "platform/render/draw_list.h"
#include "platform/text/mixed_script_font.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "promo/matrix_fixture.h"
#include "promo/open_contact_btn.h"
#include "promo/under_line.h"

namespace atelier {
namespace {

using testsupport::RunFrames;
using testsupport::RunSeconds;

class ContactPanelTest : public matrix::testing::MatrixTest {
 protected:
  void SetUp() override {
    MatrixTest::SetUp();
    // The function reads the member at each call, so assigning today_ later in a test takes effect
    // at once.
    ContactPanel::Today = [this] { return today_; };
    // An address left by an earlier test must not pass for one copied in this one.
    platform::Clipboard::Set("");
  }
  void TearDown() override {
    // The function captured this fixture, so it is taken away before the fixture is destroyed.
    ContactPanel::Today = nullptr;
    MatrixTest::TearDown();
  }

  // A copy of the window placed in a screen's layout, greeting on its own.
  ContactPanel* PlaceGreetingCopy() {
    platform::NodePtr created = platform::InstantiateLayout(OpenContactBtn::kPanelLayout);
    // The pointer is taken before the node is moved into the canvas, which then owns both.
    ContactPanel* panel = created->GetComponent<ContactPanel>();
    windows_->parent()->Find("Canvas")->AddChild(std::move(created));
    return panel;
  }
  static bool Visible(const ContactPanel* panel) {
    // Existing is not enough: the panel must be the current instance and at full scale. Comparing
    // with ins before the node is touched also keeps an unregistered panel from being read.
    return panel != nullptr && ContactPanel::ins == panel && panel->node()->localScale().x == 1;
  }
  static void Press(ContactPanel* panel, const std::string& path) {
    // The click goes straight to the button without passing through pointer input, and one frame
    // follows so that its effects can show. A path that finds no button would crash here.
    panel->node()->Find(path)->GetComponent<platform::Button>()->Click();
    RunFrames(1);
  }
  static std::vector<std::string> Names(const ContactPanel& panel) {
    std::vector<std::string> names;
    for (const ContactData& row : panel.rows) names.push_back(row.socialname);
    return names;
  }
  static std::string ToastText() {
    const ToastTip* toast = PanelController::Instance().Get<ToastTip>();
    // A toast object can outlive its display; while it is marked as caching, it counts as gone and
    // its old message is ignored.
    return toast != nullptr && !toast->isCaching ? toast->message() : "";
  }

  // Year, month and day packed into one decimal number.
  int today_ = 20260105;
};

TEST(ContactRows, ARowIsListedForItsRegionAndGameWhenItCanBeReached) {
  auto row = [](int game, bool formLink, std::string arrive, int country) {
    ContactData data;
    data.locaGame = game;
    data.formLink = formLink;
    data.arriveLink = std::move(arrive);
    data.country = country;
    return data;
  };
  struct Case {
    ContactData row;
    bool listed;
  };
  const std::vector<Case> cases = {
      {row(0, true, "https://a.example/", 2), true},   // every game
      {row(2, true, "https://a.example/", 2), true},   // this game
      {row(1, true, "https://a.example/", 2), false},  // another game
      {row(0, true, "https://a.example/", 1), false},  // another region
      {row(0, true, "", 2), false},                    // nothing to open
      {row(0, false, "", 2), true},                    // copied, needs no address
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(ContactPanel::IsListed(cases[i].row, 2, ContactPanel::GameName::siblingG), cases[i].listed)
        << i;
}

TEST_F(ContactPanelTest, EachRegionListsItsOwnRowsAndLogo) {
  struct Case {
    const char* locale;
    std::vector<std::string> names;
    const char* logo;
  };
  const std::vector<Case> cases = {
      {"en", {"Website", "E-mail", "Bug reports", "Player forum"}, "EN"},
      {"zh-CN", {"官方网站", "电子邮件", "问题反馈", "玩家论坛"}, "CN"},
      {"zh-TW", {"官方網站", "電子郵件", "問題回報", "玩家論壇"}, "CN"},
  };
  for (const Case& c : cases) {
    // Set before the window opens, since both the rows and the logo are expected to match it by
    // the next frame.
    SetSystemLanguageOverride(c.locale);
    ContactPanel* panel = OpenContactBtn::Open();
    ASSERT_NE(panel, nullptr);
    RunFrames(1);
    EXPECT_EQ(Names(*panel), c.names) << c.locale;
    auto* logo = panel->node()->Find("bg/logo")->GetComponent<platform::Image>();
    ILoader* loader = LoaderManager::Instance().loader.get();
    // Sprites are compared by pointer, which relies on the loader handing out the same sprite for
    // the same name.
    EXPECT_EQ(logo->sprite(), loader->GetSpriteFromAB("contact", c.logo)) << c.locale;
    // Closed and given a frame, so the next language starts with a newly opened window.
    panel->Close();
    RunFrames(1);
  }
}

TEST_F(ContactPanelTest, ACopiedAddressIsOnTheClipboardWithAToastAndAnOpenedOneIsNot) {
  ContactPanel* panel = OpenContactBtn::Open();
  RunFrames(2);
  Press(panel, "bg/ScrollView/Viewport/Content/email/urlNameText");
  EXPECT_EQ(platform::Clipboard::Get(), "hello@dollatelier.example");
  EXPECT_EQ(ToastText(), "Copied to the clipboard");
  // Copying must not start a program; below, opening must leave the clipboard and the toast alone.
  EXPECT_TRUE(launcher_->started.empty());

  RunSeconds(3);  // the toast is gone
  platform::Clipboard::Set("");
  Press(panel, "bg/ScrollView/Viewport/Content/website/urlNameText");
  EXPECT_EQ(launcher_->started,
            (std::vector<std::vector<std::string>>{{"xdg-open", "https://dollatelier.example/en/"}}));
  EXPECT_EQ(platform::Clipboard::Get(), "");
  EXPECT_EQ(ToastText(), "");
}

TEST_F(ContactPanelTest, TheGreetingShowsThreeSecondsAfterItsScreenOpens) {
  ContactPanel* panel = PlaceGreetingCopy();
  // Checks at 2.9 and 3.1 seconds bracket the delay of three seconds without depending on the
  // exact frame.
  RunSeconds(2.9);
  EXPECT_FALSE(Visible(panel));
  RunSeconds(0.2);
  EXPECT_TRUE(Visible(panel));
  Press(panel, "bg/closeBtn");
  EXPECT_EQ(ContactPanel::ins, nullptr);
}

TEST_F(ContactPanelTest, NeverDeclinesEveryLaterGreetingButTheButtonStillOpensTheWindow) {
  ContactPanel* panel = PlaceGreetingCopy();
  RunSeconds(3.1);
  Press(panel, "neverText");
  EXPECT_EQ(PrefsStore::Instance().GetInt("welcomeNeverTip"), 1);
  // The same day, the next day and a year later: this refusal does not expire.
  for (int day : {20260105, 20260106, 20270105}) {
    today_ = day;
    PlaceGreetingCopy();
    // Four seconds is well past the delay, so a missing greeting means that it was declined and
    // not merely late.
    RunSeconds(4);
    EXPECT_EQ(ContactPanel::ins, nullptr) << day;
  }
  // Opening by the button is the player's own wish and ignores the stored refusal.
  ContactPanel* opened = OpenContactBtn::Open();
  RunFrames(2);
  EXPECT_TRUE(Visible(opened));
}

TEST_F(ContactPanelTest, NotTodayDeclinesForTheRestOfThatDayOnly) {
  today_ = 20260103;
  PlaceGreetingCopy();  // the first read of "welcomeDay" is on the 3rd
  RunSeconds(3.1);
  // The day moves on before the second copy is placed, so the greeting is declined on a day other
  // than the one first recorded.
  today_ = 20260105;
  ContactPanel* panel = PlaceGreetingCopy();
  RunSeconds(3.1);
  ASSERT_TRUE(Visible(panel));
  Press(panel, "nextText");
  EXPECT_EQ(PrefsStore::Instance().GetInt("welcomeTodayNotTip"), 1);

  PlaceGreetingCopy();
  RunSeconds(4);
  EXPECT_EQ(ContactPanel::ins, nullptr) << "declined again the same day";
  for (int day : {20260106, 20260205}) {  // the next day, and the same day of the next month
    today_ = day;
    ContactPanel* later = PlaceGreetingCopy();
    RunSeconds(3.1);
    EXPECT_TRUE(Visible(later)) << day;
    later->Close();
    RunFrames(1);
  }
}

// Left to right span of what a label draws, in device pixels.
float DrawnSpan(platform::Text& text) {
  platform::DrawList list;
  platform::DrawContext context{list, 1.0f, 2000};
  text.Populate(context);
  // The bounds start inverted so that the first vertex replaces both. With no vertices high stays
  // below low, and the span comes out as 0.
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();
  for (const platform::DrawVertex& vertex : list.vertices()) {
    low = std::min(low, vertex.x);
    high = std::max(high, vertex.x);
  }
  return high > low ? high - low : 0;
}

// With the game's own font: a lone underscore's ink is wider than the step it adds to a row, so
// counting by it left every underline about a tenth short of its address.
TEST_F(ContactPanelTest, EveryUnderlineIsAsWideAsItsAddressInEveryLanguage) {
  if (!std::filesystem::exists(ATELIER_FONT_FILE) || !std::filesystem::exists(ATELIER_LATIN_FONT_FILE))
    GTEST_SKIP() << "no UI font";
  platform::SetCurrentFont(platform::OpenMixedScriptFont(ATELIER_LATIN_FONT_FILE, ATELIER_FONT_FILE));
  // A destructor removes the font on any way out, including the early return of a failed ASSERT
  // inside the loops.
  struct FontGone {
    ~FontGone() { platform::SetCurrentFont(nullptr); }
  } fontGone;
  for (const char* locale : {"en", "zh-CN"}) {
    SetSystemLanguageOverride(locale);
    ContactPanel* panel = OpenContactBtn::Open();
    ASSERT_NE(panel, nullptr);
    RunFrames(3);
    platform::Node* rows = panel->node()->Find("bg/ScrollView/Viewport/Content");
    ASSERT_GT(rows->childCount(), 0u);
    for (std::size_t i = 0; i < rows->childCount(); ++i) {
      platform::Node* address = rows->child(i)->Find("urlNameText");
      auto* text = address->GetComponent<platform::Text>();
      auto* line = address->Find("line")->GetComponent<platform::Text>();
      const float textSpan = DrawnSpan(*text);
      // Guards the comparison below: if neither label drew anything, both spans would be 0 and
      // would agree.
      ASSERT_GT(textSpan, 100) << locale << " " << text->text();
      EXPECT_NEAR(DrawnSpan(*line), textSpan, 2) << locale << " " << text->text();
    }
    panel->Close();
    RunFrames(1);
  }
}

TEST(UnderLineCount, RoundsToTheNearestCountWithHalvesToEven) {
  struct Case {
    float textWidth;
    int count;
  };
  // With a step of 10, 45 gives 4.5 and goes to the even 4, 55 gives 5.5 and goes to 6, and 25
  // goes down to 2. Widths of 4 and 0 would round to none, but the count never falls below one.
  const std::vector<Case> cases = {{45, 4}, {55, 6}, {46, 5}, {30, 3}, {4, 1}, {0, 1}, {25, 2}};
  for (const Case& c : cases) EXPECT_EQ(UnderLine::UnderscoreCount(c.textWidth, 10), c.count) << c.textWidth;
  // A step of zero gives the minimum of one instead of a division by zero.
  EXPECT_EQ(UnderLine::UnderscoreCount(50, 0), 1);
}

}  // namespace
}  // namespace atelier
