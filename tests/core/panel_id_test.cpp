#include "core/panel_id.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace atelier {
namespace {

// The list is what the app's ID walk and the script command trust: every ID once, each with its own
// class name, and a name leads back to its ID.
TEST(PanelIdTest, EveryIdIsListedOnceUnderItsOwnName) {
  std::set<std::string> names;
  for (PanelId id : kAllPanelIds) {
    const std::string name(PanelName(id));
    EXPECT_NE(name, "?") << static_cast<int>(id);
    EXPECT_TRUE(names.insert(name).second) << name << " twice";
    EXPECT_EQ(PanelIdFromName(name), id) << name;
  }
  // Every value of the enumeration is in the list (the values run from 0 without gaps).
  int values = 0;
  while (PanelName(static_cast<PanelId>(values)) != "?") ++values;
  EXPECT_EQ(values, static_cast<int>(kAllPanelIds.size()));
  for (PanelId id : kScreensNotYetBuilt)
    EXPECT_TRUE(names.count(std::string(PanelName(id)))) << PanelName(id);

  EXPECT_EQ(PanelIdFromName("NoSuchPanel"), std::nullopt);
  EXPECT_EQ(PanelIdFromName("homepanel"), std::nullopt);
}

}  // namespace
}  // namespace atelier
