#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// The root of a tree of graphics. It covers the screen, and its graphics are drawn over everything else, parents
/// before children and in sibling order.
class Canvas : public CanvasElement {
 public:
  /// Pixels to one unit.
  float scaleFactor() const { return scale; }
  void SetScaleFactor(float scaleFactor);
  void FitToScreen();

  void OnEnable() override;
  void OnDisable() override;

  int sortingOrder = 0;  ///< Higher ones are drawn later.

 private:
  float scale = 1;
};

}  // namespace Engine
