#include "platform/text/font.h"

namespace platform {
namespace {
std::unique_ptr<IFont>& CurrentFontStorage() {
  static std::unique_ptr<IFont> font;
  return font;
}
}  // namespace

IFont* CurrentFont() {
  return CurrentFontStorage().get();
}
void SetCurrentFont(std::unique_ptr<IFont> font) {
  CurrentFontStorage() = std::move(font);
}

}  // namespace platform
