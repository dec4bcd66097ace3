/*
 * Keeps a canvas rectangle on the safe part of the screen. Each frame may poll the back end or
 * step to a made-up area, and both ways end in `Refresh`, which stores the area, moves the anchors
 * and raises `onChange`. The overlay is drawn last, from the stored area, so it shows this frame's
 * result.
 */
#include "platform/scene/SafeArea.h"

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "platform/IPlatformSDK.h"
#include "platform/Platform.h"

namespace VantorStudios::VantorSDK::Utils {
namespace {

constexpr Color overlayColor{1, 0, 1, 0.3f};
constexpr float thinnestOverlay = 0.001f;

}  // namespace

void SafeArea::OnCreate() { rectTransform().SetAnchors(Anchor::center, Anchor::center); }

void SafeArea::OnFrame() {
  if (!useDebugSafeArea && Time::unscaledTime() - lastRefreshTime > REFRESH_FREQUENCY) {
    lastRefreshTime = Time::unscaledTime();
    Refresh(ReportedArea());
  }
  if (testing && runtime().host.input.keys[testKey].pressed) {
    useDebugSafeArea = true;
    // The first press leads from 0 to 1, the whole screen; the fifth wraps to 0, the reported
    // area, read once per visit.
    debugAreaIndex = (debugAreaIndex + 1) % DEBUG_AREAS_COUNT;
    Refresh(DebugArea());
  }
  if (drawSafeArea) DrawOverlay();
}

Rect SafeArea::ReportedArea() const {
  return Platform::SDK ? Platform::SDK->SafeArea() : Rect{{0, 0}, runtime().host.display.size};
}

Rect SafeArea::DebugArea() const {
  const int2 screen = runtime().host.display.size;
  // Multiplies before dividing, since 5 / 100 is 0 in whole numbers: 5 percent of 1920 is 9600 /
  // 100 = 96.
  const auto percent = [&](int2 min, int2 size) { return Rect::FromSize(screen * min / 100, screen * size / 100); };
  switch (debugAreaIndex) {
    case 1: return percent({0, 0}, {100, 100});
    case 2: return percent({5, 5}, {90, 90});
    case 3: return percent({25, 25}, {50, 50});
    case 4: return percent({25, 0}, {75, 50});
    default: return ReportedArea();
  }
}

void SafeArea::Refresh(const Rect& area) {
  // A canvas always covers the screen.
  const int2 screen = runtime().host.display.size;
  // The screen size counts too, because the anchors are fractions of it.
  if (area == currentSafeArea && screen == previousScreenSize) return;
  currentSafeArea = area;
  previousScreenSize = screen;
  // An area from 100 to 1900 on a screen 2000 wide gives anchors 0.05 and 0.95.
  rectTransform().SetPivot(Anchor::center).SetAnchors(area.min / float2(screen), area.max / float2(screen));
  // With zero offsets the edges lie exactly on the anchors.
  rectTransform().SetOffsets({0, 0}, {0, 0});
  onChange();
}

void SafeArea::DrawOverlay() const {
  const float2 screen = runtime().host.display.size;
  const float2 min = currentSafeArea.min, max = currentSafeArea.max;
  // Four strips, each from one corner of the screen, like the sails of a pinwheel.
  for (const Rect& strip : {Rect{{0, 0}, {min.x, max.y}}, Rect{{0, max.y}, {max.x, screen.y}},
                            Rect{{max.x, min.y}, screen}, Rect{{min.x, 0}, {screen.x, min.y}}}) {
    const float2 share = (strip.max - strip.min) / screen;
    // Where the area touches an edge of the screen, the strip has no thickness and is skipped.
    if (std::min(share.x, share.y) >= thinnestOverlay)
      runtime().Service<Renderer>().screenSketch.Fill(strip, overlayColor);
  }
}

}  // namespace VantorStudios::VantorSDK::Utils
