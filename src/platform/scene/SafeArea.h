#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/host/Key.h"
#include "platform/VantorSDK.h"

namespace VantorStudios::VantorSDK::Utils {

/// Fits its rectangle to the part of the screen that the back end reports as safe. Its parent must cover the screen.
class SafeArea : public CanvasElement {
 public:
  static constexpr double REFRESH_FREQUENCY = 1;  ///< Seconds.
  static constexpr int DEBUG_AREAS_COUNT = 5;

  void OnCreate() override;
  void OnFrame() override;

  Event<> onChange;
  bool testing = false;  ///< `testKey` cycles through made-up areas, and the back end is no longer followed.
  Key testKey = Key::M;
  bool drawSafeArea = false;  ///< Tints what lies outside.

 private:
  Rect ReportedArea() const;
  Rect DebugArea() const;
  void Refresh(const Rect& area);
  void DrawOverlay() const;

  double lastRefreshTime = 0;
  Rect currentSafeArea;
  int2 previousScreenSize{0};
  bool useDebugSafeArea = false;
  int debugAreaIndex = 0;
};

}  // namespace VantorStudios::VantorSDK::Utils
