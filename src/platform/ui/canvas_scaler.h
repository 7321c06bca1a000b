// Sizes a UI root to the screen: the node covers the whole screen and is scaled so that layouts
// authored at the reference resolution fit. With "scale with screen size" the screen match mode
// picks the scale:
//   MatchWidthOrHeight  exp(lerp(log(screenW / refW), log(screenH / refH), matchWidthOrHeight))
//                       (0 matches the width, 1 the height);
//   Expand              min(screenW / refW, screenH / refH): the canvas is at least the
//                       reference size on both axes, so nothing a layout places inside the
//                       reference rect leaves the screen, however wide or tall the window;
//   Shrink              max(screenW / refW, screenH / refH): at most the reference size.
// A scaler under another scaler's node has no effect, as a nested canvas follows its parent.
//
// The interface scale is the player's own factor on top of every scaler's (1 by default): above 1
// everything is drawn larger (a small screen, a high-DPI one seen from afar), below 1 smaller, and
// the canvas rect shrinks or grows to match so that anchored layouts still reach the edges.
#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace platform {

class CanvasScaler : public Component {
 public:
  CanvasScaler() = default;
  ~CanvasScaler() override;
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode mode);
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution);
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);  // Clamped to 0..1.
  // ConstantPixelSize: the fixed scale.
  float constantScaleFactor() const { return constantScale_; }
  void SetConstantScaleFactor(float scale);

  // The scale for a screen of this size with the current settings (the interface scale included).
  float ScaleFor(int screenWidth, int screenHeight) const;

  static constexpr float kMinInterfaceScale = 0.5f;
  static constexpr float kMaxInterfaceScale = 2.0f;
  // Sets the interface scale for every scaler, clamped to the range above (a value that is no
  // number is 1), and applies it at once.
  static void SetInterfaceScale(float scale);
  static float interfaceScale();
  static float ScaleFor(Vec2 screen, Vec2 reference, float match,
                        ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);

  // Sizes and places the node for the current screen (the scene does this every layout pass).
  void Apply();
  void FitToScreen() override { Apply(); }
  // Every enabled scaler (the scene's screen fitters).
  static void ApplyAll();

  std::unique_ptr<Component> Clone() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution_{1920, 1080};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0;
  float constantScale_ = 1;
  bool registered_ = false;  // Listed among the scene's screen fitters.

  void Unregister();
};

}  // namespace platform
