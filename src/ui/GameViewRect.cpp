/*
 * Scales the corners of the sliding rectangle to world size, then divides them by the size of the
 * display.
 */
#include "ui/GameViewRect.h"

#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Isleforge::Ui {

Rect GameViewRect::GetRelativeRect() const {
  const float2 unit = float2(sliding->object().lossyScale()) / float2(runtime().host.display.size);
  return {sliding->rect().min * unit, sliding->rect().max * unit};
}

}  // namespace Isleforge::Ui
