/*
 * Marks the canvases' picture as stale; the group's setters do so only if the value differs and
 * the group is live.
 */
#include "engine/canvas/CanvasElement.h"

#include "engine/canvas/CanvasSystem.h"

namespace Engine {

void CanvasElement::InvalidateCanvas() const { CanvasSystem::Of(*this).Invalidate(); }

void CanvasGroup::SetAlpha(float alpha) {
  if (std::exchange(opacity, alpha) != alpha && live()) InvalidateCanvas();
}

void CanvasGroup::SetBlocksRaycasts(bool blocksRaycasts) {
  if (std::exchange(blocks, blocksRaycasts) != blocksRaycasts && live()) InvalidateCanvas();
}

}  // namespace Engine
