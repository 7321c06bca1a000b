#include "promo/under_line.h"

#include <cfenv>
#include <cmath>

#include "platform/scene/node.h"
#include "platform/time/scheduler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace atelier {
namespace {

// Underscores in the row measured for the step of one more.
constexpr int kStepSample = 16;

}  // namespace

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
  // Widths as the labels draw them: what the player compares is the two lines on screen.
  const float textWidth = URL->drawnWidth(URL->text());
  if (Type == 1) {
    if (Line_Image == nullptr) return;
    platform::Node* line = Line_Image->node();
    line->SetSizeDelta({textWidth, line->sizeDelta().y});
    return;
  }
  if (Type != 0 || URL_UderLine == nullptr) return;
  // A lone underscore's ink reaches past its advance, so measured alone it is wider than the
  // step each one adds to a row of them: the count uses the step.
  const float one = URL_UderLine->drawnWidth("_");
  const float step = (URL_UderLine->drawnWidth(std::string(kStepSample, '_')) - one) / (kStepSample - 1);
  const int count = UnderscoreCount(textWidth, step);
  const std::string underscores(static_cast<std::size_t>(count), '_');
  URL_UderLine->SetText(underscores);
  // Whole underscores end up to half a step short or long; the row is stretched by that little so
  // it ends where the text does.
  const float lineWidth = URL_UderLine->drawnWidth(underscores);
  platform::Node* line = URL_UderLine->node();
  const float stretch = lineWidth > 0 && textWidth > 0 ? textWidth / lineWidth : 1.0f;
  line->SetLocalScale({stretch, line->localScale().y});
}

}  // namespace atelier
