// Widget costs per frame: laying out a long mixed CJK/Latin text with the real UI font, drawing
// many unchanged labels (the cached path every idle-but-dirty frame takes), and re-laying out a
// scroll view grid after one cell changes.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/text/font.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

const std::string& DiaryText() {
  static const std::string text = [] {
    std::string t;
    for (int i = 0; i < 8; ++i) t += "今天和朋友一起去公园散步，天气很好。We had ice cream by the lake, ";
    return t;
  }();
  return text;
}

platform::IFont* RealFont() {
  if (!platform::CurrentFont()) platform::SetCurrentFont(platform::OpenTtfFont(kFontFile));
  return platform::CurrentFont();
}

void BM_WidgetsLayOutMixedParagraph(benchmark::State& state) {
  platform::IFont* font = RealFont();
  if (!font) {
    state.SkipWithError("no UI font");
    return;
  }
  platform::TextLayoutSettings settings;
  settings.fontSize = 32;
  settings.wrap = true;
  for (auto _ : state) {
    auto layout = platform::LayOutText(DiaryText(), {600, 2000}, settings, *font);
    benchmark::DoNotOptimize(layout.lines.data());
  }
  state.SetLabel(std::to_string(DiaryText().size()) + " bytes");
}
BENCHMARK(BM_WidgetsLayOutMixedParagraph);

// 300 labels drawn again without any change: no font work, only quads.
void BM_WidgetsDrawUnchangedLabels(benchmark::State& state) {
  if (!RealFont()) {
    state.SkipWithError("no UI font");
    return;
  }
  platform::Scene::Get().Reset();
  for (int i = 0; i < 300; ++i) {
    platform::NodePtr node = platform::Node::Create("Label");
    node->SetAnchoredPosition(
        {static_cast<float>(i % 10) * 120 - 600, static_cast<float>(i / 10) * 24 - 360});
    node->SetSizeDelta({120, 24});
    auto* text = node->AddComponent<platform::Text>();
    text->SetFontSize(20);
    text->SetText("Label " + std::to_string(i) + " 标签");
    platform::Scene::Get().root()->AddChild(std::move(node));
  }
  platform::DrawList list;
  platform::Scene::Get().BuildDrawList(list);  // First frame renders the lines.
  for (auto _ : state) {
    list.Clear();
    platform::Scene::Get().BuildDrawList(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  platform::Scene::Get().Reset();
}
BENCHMARK(BM_WidgetsDrawUnchangedLabels);

// A 4-column grid of 400 cells in a fitted content node; each iteration hides or shows one cell.
void BM_WidgetsGridRelayoutAfterOneChange(benchmark::State& state) {
  platform::Scene::Get().Reset();
  platform::NodePtr content = platform::Node::Create("Content");
  auto* grid = content->AddComponent<platform::GridLayoutGroup>();
  grid->SetCellSize({200, 260});
  grid->SetSpacing({10, 10});
  grid->SetConstraint(platform::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  content->AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(
      platform::ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 400; ++i) content->AddChild(platform::Node::Create("Cell"));
  platform::Node* toggled = content->child(7);
  platform::Scene::Get().root()->AddChild(std::move(content));
  platform::Scene::Get().UpdateLayout();
  for (auto _ : state) {
    toggled->SetActive(!toggled->activeSelf());
    platform::Scene::Get().UpdateLayout();
  }
  platform::Scene::Get().Reset();
}
BENCHMARK(BM_WidgetsGridRelayoutAfterOneChange);

// Nothing changed: the layout step must be nearly free.
void BM_WidgetsIdleLayoutStep(benchmark::State& state) {
  platform::Scene::Get().Reset();
  for (int g = 0; g < 20; ++g) {
    platform::NodePtr column = platform::Node::Create("Column");
    column->AddComponent<platform::VerticalLayoutGroup>();
    for (int i = 0; i < 20; ++i) column->AddChild(platform::Node::Create("Item"));
    platform::Scene::Get().root()->AddChild(std::move(column));
  }
  platform::Scene::Get().UpdateLayout();
  for (auto _ : state) platform::Scene::Get().UpdateLayout();
  platform::Scene::Get().Reset();
}
BENCHMARK(BM_WidgetsIdleLayoutStep);

}  // namespace
