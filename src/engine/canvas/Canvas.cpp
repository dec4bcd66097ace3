/*
 * Keeps a canvas as large as the screen by scaling its object up and its rectangle down by the
 * same factor: 1920 pixels at scale 2 are 960 units.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void Canvas::SetScaleFactor(float scaleFactor) {
  scale = scaleFactor;
  FitToScreen();
}

void Canvas::FitToScreen() {
  const float2 screen = runtime().host.display.size;
  object().SetLocalScale(float3(scale));
  object().SetLocalPosition({screen / 2.f, 0});
  rectTransform().SetSizeDelta(screen / scale);
}

void Canvas::OnEnable() {
  FitToScreen();
  CanvasSystem::Of(*this).Add(*this);
}

void Canvas::OnDisable() { CanvasSystem::Of(*this).Remove(*this); }

}  // namespace Engine
