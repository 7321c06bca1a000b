#include "dress/outfit_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/common_data.h"
#include "dress/dress_panel.h"
#include "dress/dress_role.h"
#include "dress/outfit_history_keys.h"
#include "dress_panel_fixture.h"
#include "platform/input/key.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace atelier {
namespace {

using testing::DressPanelTest;

struct Look {
  std::vector<int> layers;
  std::string hair;
  bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& look) {
  out << "hair \"" << look.hair << "\", layers";
  for (int id : look.layers) out << ' ' << id;
  return out;
}

// A coat the main character does not wear.
constexpr int kCoat = 8004;

enum class Change { PutOn, TakeOff, HairColour, Clear, Dice };

struct ChangeCase {
  const char* name;
  Change change;
};

const ChangeCase kChanges[] = {
    {"an item put on", Change::PutOn},
    {"an item taken off", Change::TakeOff},
    {"a hair colour", Change::HairColour},
    {"clear", Change::Clear},
    {"the dice", Change::Dice},
};

class OutfitUndoTest : public DressPanelTest {
 protected:
  // Taking off starts from the coat already worn (a step of its own before the change).
  void Prepare(Change change) {
    if (change == Change::TakeOff) Tap(kCoat);
    RunSeconds(0.5);
  }

  void Make(Change change, DressPanel& panel) {
    switch (change) {
      case Change::PutOn:
      case Change::TakeOff:
        Tap(kCoat);
        break;
      case Change::HairColour:
        panel.role()->SetHairColorID("22AA44");
        break;
      case Change::Clear:
        panel.ClearAll();
        break;
      case Change::Dice:
        DressPanelServices::Installed().nextDiceSeed = [] { return 3u; };
        panel.PutOnRandomOutfit();
        break;
    }
  }

  Look LookOf(DressPanel& panel) {
    Look look{Worn(panel), panel.role() ? panel.role()->HairColorID() : ""};
    std::sort(look.layers.begin(), look.layers.end());
    return look;
  }
};

// Each change is undone back to the character before it and redone to the character after it.
TEST_F(OutfitUndoTest, EveryChangeRoundTrips) {
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.name);
    DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
    ASSERT_NE(panel, nullptr);
    Prepare(c.change);
    const Look before = LookOf(*panel);
    Make(c.change, *panel);
    RunSeconds(1.0);
    const Look after = LookOf(*panel);
    ASSERT_NE(after, before);
    ASSERT_TRUE(panel->CanUndo());
    panel->Undo();
    RunFrames(3);
    EXPECT_EQ(LookOf(*panel), before);
    EXPECT_TRUE(panel->CanRedo());
    panel->Redo();
    RunFrames(3);
    EXPECT_EQ(LookOf(*panel), after);
    // The restored step is no new change: undo still goes back to before it.
    RunSeconds(0.5);
    panel->Undo();
    RunFrames(3);
    EXPECT_EQ(LookOf(*panel), before);
    panel->Close();
    RunFrames(2);
  }
}

// The character the panel opens with is where the history starts: the empty doll shown while the
// panel is still being built is no step, so undo right after opening takes nothing off. The undo
// and redo buttons are greyed while they have nothing to do.
TEST_F(OutfitUndoTest, HistoryStartsAtTheOpeningOutfitAndIdleButtonsAreGreyed) {
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
  ASSERT_NE(panel, nullptr);
  RunSeconds(0.5);
  auto* undo = panel->FindWidget<platform::Button>("UI/History/Undo");
  auto* redo = panel->FindWidget<platform::Button>("UI/History/Redo");
  ASSERT_NE(undo, nullptr);
  ASSERT_NE(redo, nullptr);
  const Look opened = LookOf(*panel);
  ASSERT_FALSE(opened.layers.empty());
  EXPECT_FALSE(panel->CanUndo());
  EXPECT_FALSE(undo->IsInteractable());
  EXPECT_FALSE(redo->IsInteractable());
  EXPECT_LT(undo->node()->GetComponent<platform::Image>()->color().a, 1.0f) << "drawn faded";
  panel->Undo();
  RunFrames(3);
  EXPECT_EQ(LookOf(*panel), opened);

  Tap(kCoat);
  RunFrames(2);
  EXPECT_TRUE(undo->IsInteractable()) << "a change not yet settled can be undone at once";
  EXPECT_FALSE(redo->IsInteractable());
  ASSERT_TRUE(undo->Click());
  RunSeconds(0.5);
  EXPECT_EQ(LookOf(*panel), opened);
  EXPECT_FALSE(undo->IsInteractable());
  EXPECT_TRUE(redo->IsInteractable());
  EXPECT_EQ(redo->node()->GetComponent<platform::Image>()->color().a, 1.0f);
}

// Restore puts the saved character back; undo takes the player's change back again.
TEST_F(OutfitUndoTest, RestoreRoundTrips) {
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->SaveAndClose());
  RunFrames(2);
  panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
  ASSERT_NE(panel, nullptr);
  RunSeconds(0.5);
  const Look saved = LookOf(*panel);
  Tap(kCoat);
  RunSeconds(0.5);
  const Look changed = LookOf(*panel);
  ASSERT_NE(changed, saved);
  panel->Recover();
  RunSeconds(1.0);
  ASSERT_EQ(LookOf(*panel), saved);
  panel->Undo();
  RunFrames(3);
  EXPECT_EQ(LookOf(*panel), changed);
  panel->Redo();
  RunFrames(3);
  EXPECT_EQ(LookOf(*panel), saved);
}

// ctrl+Z undoes even a change made a moment ago; ctrl+shift+Z and ctrl+Y redo; a new change
// after an undo drops what was undone.
TEST_F(OutfitUndoTest, KeysUndoAndRedoAndANewChangeDropsTheRedo) {
  DressPanel* panel = Open(DressType::FreeDom, DressOpenType::Edit, 10000);
  ASSERT_NE(panel, nullptr);
  RunSeconds(0.5);
  auto* keys = panel->panelTransform->GetComponent<OutfitHistoryKeys>();
  ASSERT_NE(keys, nullptr);
  const Look before = LookOf(*panel);
  Tap(kCoat);
  const Look withCoat = LookOf(*panel);
  keys->OnKeyDown({platform::Key::Z, true, false});
  RunFrames(3);
  EXPECT_EQ(LookOf(*panel), before);
  keys->OnKeyDown({platform::Key::Z, true, true});
  RunFrames(3);
  EXPECT_EQ(LookOf(*panel), withCoat);
  keys->OnKeyDown({platform::Key::Z, true, false});
  RunFrames(3);
  keys->OnKeyDown({platform::Key::Y, true, false});
  RunFrames(3);
  EXPECT_EQ(LookOf(*panel), withCoat);
  keys->OnKeyDown({platform::Key::Z, true, false});
  RunFrames(3);
  panel->role()->SetHairColorID("112233");
  RunSeconds(0.5);
  EXPECT_FALSE(panel->CanRedo());
  keys->OnKeyDown({platform::Key::Z, false, false});  // no ctrl: nothing
  RunFrames(3);
  EXPECT_EQ(LookOf(*panel).hair, "112233");
}

}  // namespace
}  // namespace atelier
