#pragma once

#include "engine/canvas/Graphic.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// Changes how the icon or rounded shape on its object is drawn.
class DistanceFieldSettings : public CanvasElement, public IMeshEffect {
 public:
  /// Higher is bolder; at 0 nothing is left.
  float cutoff() const { return _cutoff; }
  /// The strength of the rim, which shows as the fill fades.
  float outline() const { return _outline; }
  float shadow() const { return _shadow; }
  float fill() const { return _fill; }
  void SetCutoff(float value) { Set(_cutoff, value); }
  void SetOutline(float value) { Set(_outline, value); }
  void SetShadow(float value) { Set(_shadow, value); }
  void SetFill(float value) { Set(_fill, value); }

  void SetDirty();
  /// Names its object after the graphic's sprite.
  void NameAfterSprite();
  void ModifyMesh(UiMesh& mesh) override;

 private:
  void Set(float& parameter, float value);

  float _cutoff = 0.5f;
  float _outline = 1;
  float _shadow = 1;
  float _fill = 1;
};

/// Turns every normal of the graphic on its object forward.
class DistanceFieldMask : public CanvasElement, public IMeshEffect {
 public:
  void SetDirty();
  void ModifyMesh(UiMesh& mesh) override;

  // A mask's place in the rectangle, which no shader reads.
  float4 offset{0};
  float4 anchor{-1, -1, 2, 2};
};

}  // namespace Isleforge::Ui
