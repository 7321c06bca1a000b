#include "promo/under_line.h"

#include <cfenv>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/time/scheduler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace atelier {

void UnderLine::Awake() {
  platform::Scheduler::Get().Start(DrawNextFrame(), node()->id(), "UnderLine");
}

platform::Routine UnderLine::DrawNextFrame() {
  co_await platform::WaitNextFrame{};
  Draw();
}

int UnderLine::UnderscoreCount(float textWidth, float underscoreWidth) {
  if (!(underscoreWidth > 0) || !std::isfinite(textWidth)) return 1;
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double count = std::nearbyint(static_cast<double>(textWidth) / underscoreWidth);
  std::fesetround(previous);
  return count < 1 ? 1 : static_cast<int>(count);
}

void UnderLine::Draw() {
  if (URL == nullptr) return;
  if (Type == 1) {
    if (Line_Image == nullptr) return;
    platform::Node* line = Line_Image->node();
    line->SetSizeDelta({URL->preferredWidth(), line->sizeDelta().y});
    return;
  }
  if (Type != 0 || URL_UderLine == nullptr) return;
  URL_UderLine->SetText("_");
  const int count = UnderscoreCount(URL->preferredWidth(), URL_UderLine->preferredWidth());
  URL_UderLine->SetText(std::string(static_cast<std::size_t>(count), '_'));
}

}  // namespace atelier
