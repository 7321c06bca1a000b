/*
 * Checks that ScrollIntoView moves a list only as far as needed to show a cell, and leaves it
 * alone when there is nothing to do. The fixture builds a real scroll rect under the canvas; the
 * tests compare world rectangles and the content's anchored position before and after the call.
 */
#include "tutorial/scroll_into_view.h"

#include <gtest/gtest.h>

#include "guide_fixture.h"
#include "platform/ui/scroll_rect.h"

namespace atelier {
namespace {

// A vertical list 400 units high showing ten 100-unit cells stacked downwards from its top.
class ScrollIntoViewTest : public testing::GuideFixture {
 protected:
  void SetUp() override {
    GuideFixture::SetUp();
    platform::NodePtr list = platform::Node::Create("List");
    list->SetSizeDelta({200, 400});
    scroll_ = list->AddComponent<platform::ScrollRect>();
    platform::NodePtr content = platform::Node::Create("Content");
    content->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, the content hangs down from the top of the list and its
    // anchored y tells how far it is scrolled.
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    for (int i = 0; i < 10; ++i) {
      platform::NodePtr cell = platform::Node::Create("Cell" + std::to_string(i));
      cell->SetAnchors({0.5f, 1}, {0.5f, 1});
      cell->SetPivot({0.5f, 1});
      cell->SetSizeDelta({180, 100});
      cell->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
      // The raw pointer is kept before the node is moved into the content, which then owns it.
      cells_.push_back(cell.get());
      content->AddChild(std::move(cell));
    }
    content_ = content.get();
    list->AddChild(std::move(content));
    list_ = list.get();
    canvas_->AddChild(std::move(list));
    scroll_->SetContent(content_);
    scroll_->SetViewport(list_);
    scroll_->SetHorizontal(false);
    scroll_->SetVertical(true);
    RunFrame();
  }
  // True only if the whole height of the cell is in view; the slack absorbs rounding in the world
  // coordinates.
  bool Shows(const platform::Node* cell) const {
    const platform::Rect view = list_->worldRect(), rect = cell->worldRect();
    constexpr float kSlack = 0.01f;
    return rect.yMin() >= view.yMin() - kSlack && rect.yMax() <= view.yMax() + kSlack;
  }

  platform::ScrollRect* scroll_ = nullptr;
  platform::Node* list_ = nullptr;
  platform::Node* content_ = nullptr;
  std::vector<platform::Node*> cells_;
};

TEST_F(ScrollIntoViewTest, ACellBelowTheViewScrollsUpJustEnoughAndAShownOneStays) {
  ASSERT_TRUE(Shows(cells_[1]));
  ASSERT_FALSE(Shows(cells_[7]));
  const platform::Vec2 start = content_->anchoredPosition();
  ScrollIntoView(cells_[1]);
  EXPECT_EQ(content_->anchoredPosition(), start);

  // Cell 7 covers 700 to 800 units below the content's top, so a view of 400 must scroll by 400.
  ScrollIntoView(cells_[7]);
  EXPECT_TRUE(Shows(cells_[7]));
  // Cell 7's bottom is now the view's bottom: cells 4 to 7 show.
  EXPECT_TRUE(Shows(cells_[4]));
  EXPECT_FALSE(Shows(cells_[3]));

  // Back up to the first cell.
  ScrollIntoView(cells_[0]);
  EXPECT_TRUE(Shows(cells_[0]));
  EXPECT_NEAR(content_->anchoredPosition().y, start.y, 0.01f);
}

TEST_F(ScrollIntoViewTest, NodesOutsideAnyListAreLeftAlone) {
  const platform::Vec2 start = content_->anchoredPosition();
  ScrollIntoView(nullptr);
  // The list itself and the canvas above it are not inside any scrolled content, so neither call
  // may move it.
  ScrollIntoView(list_);
  ScrollIntoView(canvas_);
  EXPECT_EQ(content_->anchoredPosition(), start);
}

}  // namespace
}  // namespace atelier
