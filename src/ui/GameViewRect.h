#pragma once

#include "engine/canvas/CanvasElement.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// The part of the screen in which the town is seen. A positive margin shrinks it from that side.
class GameViewRect : public CanvasElement {
 public:
  float left() const { return sliding->offsetMin().x; }
  float bottom() const { return sliding->offsetMin().y; }
  float right() const { return -sliding->offsetMax().x; }
  float top() const { return -sliding->offsetMax().y; }
  void SetLeft(float margin) { sliding->SetOffsetMin({margin, bottom()}); }
  void SetBottom(float margin) { sliding->SetOffsetMin({left(), margin}); }
  void SetRight(float margin) { sliding->SetOffsetMax({-margin, -top()}); }
  void SetTop(float margin) { sliding->SetOffsetMax({-right(), -margin}); }

  /// In fractions of the screen, from the pivot of `sliding`, which is its bottom left corner.
  Rect GetRelativeRect() const;

  RectTransform* sliding = nullptr;
};

}  // namespace Isleforge::Ui
