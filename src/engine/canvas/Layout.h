#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Places or sizes rectangles. It runs before the canvas is drawn, and only when its own rectangle or one of its
/// children has changed size, come or gone. Call `RequestLayout` after changing a field while it is live.
class Layout : public CanvasElement {
 public:
  void RequestLayout();
  virtual void Arrange() = 0;

  void OnEnable() override { RequestLayout(); }
  void OnDisable() override;
  void OnChildrenChanged() override { RequestLayout(); }

 private:
  friend class CanvasSystem;

  bool queued = false;
};

/// Lines its active children up, downward or to the right. Each keeps its size along the line, unless they `share` the
/// length equally, and its own anchors across it.
class StackLayout : public Layout {
 public:
  enum class Direction { Right, Down };

  void Arrange() override;

  Direction direction = Direction::Down;
  float spacing = 0;
  float padding = 0;        ///< At both ends.
  float alignment = 0;      ///< Where the line lies in a longer rectangle: 0 at the start, 1 at the end.
  bool fitContent = false;  ///< The own rectangle takes the line's length.
  bool share = false;
};

/// Puts its active children in equal cells, row by row from the top left.
class GridLayout : public Layout {
 public:
  int columnCount() const { return columns; }
  void SetColumnCount(int count);

  void Arrange() override;

  float2 cellSize{100};

 private:
  int columns = 1;
};

/// Shrinks its first child, by its x and y scale, until that fits this rectangle.
class ShrinkToFit : public Layout {
 public:
  void Arrange() override;
};

}  // namespace Engine
