#pragma once

#include "engine/canvas/Graphic.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// A rectangle of nine cells, with a quarter shape mirrored into its corners. The sprite's lower left is the inside of
/// the shape; its right and top borders are the part of a corner that lies outside the rectangle.
class CornerImage : public Graphic {
 public:
  /// A quarter circle whose radius is half of `innerSize`. The other half is room for its shadow.
  static const Sprite& roundCorner();

  const Sprite* sprite() const { return _sprite; }
  void SetSprite(const Sprite* sprite);
  /// How much of it is drawn, from the left: 0 to 1.
  float progress() const { return _progress; }
  void SetProgress(float progress);

  Shading shading() const override { return _sprite ? _sprite->shading : Shading::Flat; }
  const Texture* texture() const override { return _sprite ? _sprite->texture : nullptr; }

  // Call `SetVerticesDirty` after changing these.
  float innerSize = 10;
  /// Which cells are drawn: the left, middle and right column, each from the top.
  bool quadrants[3][3] = {{true, true, true}, {true, true, true}, {true, true, true}};
  int uOffset = 0;

 protected:
  void BuildMesh(UiMesh& mesh) override;

 private:
  const Sprite* _sprite = nullptr;
  float _progress = 1;
};

}  // namespace Isleforge::Ui
