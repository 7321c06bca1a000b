// The hair colour swatches beside an open hair column of the dress panel: one swatch per preset
// colour of the colour table (rows of type 0, in table order), each setting the hair colour of
// the dress-panel character, and the "Grid/Draw" button that opens or closes the custom picker.
// The swatch of the character's current hair colour is marked (its "select" child shown), however
// the colour came about: a swatch, the picker, undo, the dice or a loaded outfit.
#pragma once

#include <string>
#include <vector>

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
  // The panel is shown (a hair column is open).
  bool isShown() const;

  platform::Node* Grid = nullptr;
  platform::CanvasGroup* canvasGroup = nullptr;
  // Number of swatches built from the colour table.
  int swatchCount() const { return swatchCount_; }
  // The colorLabel of the marked swatch; empty while the hair colour is none of them.
  const std::string& markedLabel() const { return markedLabel_; }

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  struct Swatch {
    std::string label;  // Upper case.
    platform::Node* mark = nullptr;
  };
  void BuildSwatches();
  void BindDrawButton();
  // Marks the swatch of `hairColour` (six digits, any case) and no other.
  void MarkSwatch(const std::string& hairColour);

  int swatchCount_ = 0;
  std::vector<Swatch> swatches_;
  // The hair colour the marks were last set for.
  std::string markedFor_;
  std::string markedLabel_;
};

}  // namespace atelier
