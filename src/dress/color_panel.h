// The hair colour swatches beside an open hair column of the dress panel: one swatch per preset
// colour of the colour table (rows of type 0, in table order), each setting the hair colour of
// the dress-panel character, and the "Grid/Draw" button that opens or closes the custom picker.
#pragma once

#include "platform/scene/component.h"

namespace platform {
class CanvasGroup;
class Node;
}  // namespace platform

namespace atelier {

class ColorPanel : public platform::Component {
 public:
  static inline ColorPanel* instance = nullptr;

  // Slides the panel in (to anchored x -331 in 0.3 s) and shows it, or hides it and puts it at
  // x 79 at once.
  void Show(bool on);

  platform::Node* Grid = nullptr;
  platform::CanvasGroup* canvasGroup = nullptr;
  // Number of swatches built from the colour table.
  int swatchCount() const { return swatchCount_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildSwatches();
  void BindDrawButton();

  int swatchCount_ = 0;
};

}  // namespace atelier
