#pragma once

#include <deque>
#include <optional>

#include "engine/host/RawInput.h"
#include "ui/UiMaster.h"

namespace Isleforge::Ui {

/// Fingers on the game view: a tap adds, a hold removes, one finger orbits, two pan and pinch.
class Toucher : public Component, public UiMaster::IUiSetup {
 public:
  enum class State {
    Idle = 0,
    Rotating = 1,
    Zooming = 2,
    Panning = 4,
    ZoomingAndPanning = 6,
    Dragging = 7,
    Pressing = 16
  };

  /// The smoothed path of one finger.
  struct Tracker {
    /// In screen pixels from the bottom left.
    struct Data {
      float2 pos{0};
      float2 smoothPos{0};
      float2 smoothDelta{0};
      int frame = -1;
      double time = 0;
    };

    void Begin(float2 position);
    void Follow(float2 position);
    bool active() const;
    /// Whether it is moving, and has gone too far to be a press.
    bool IsDragged(float threshold) const;
    /// Pixels a second over the last tenth of a second; none if it stood still.
    std::optional<float2> FlickSpeed() const;

    Data startData;
    Data lastData;
    std::deque<Data> datas;  ///< Oldest first.
    bool draggable = false;  ///< It came down on the game view, away from the screen's edges.
  };

  /// Degrees for a pixel.
  static constexpr float rotationMultiplier = 0.15f;

  /// For debugging: a white square on the screen, in this frame only.
  void DrawPoint(float2 center, float size) const;

  void OnStart(UiMaster& master) override;
  void OnSetup(UiMaster& master) override;
  void OnLateFrame() override;

  State state = State::Idle;

 private:
  void Sample(const Touch& touch);
  bool IsOnGameView(float2 position) const;
  void FollowPress();
  void FollowGesture();
  void PanAndPinch(const Tracker::Data& a, const Tracker::Data& b);
  void EndGesture(bool pressActs);
  /// Lets the view spin on as fast as the finger was moving.
  void EndRotation();
  bool Has(State bits) const { return static_cast<int>(state) & static_cast<int>(bits); }

  UiMaster* master = nullptr;
  SceneObject* draggableArea = nullptr;
  std::vector<Tracker> trackers;  ///< By finger.
  std::vector<int> draggables;    ///< The fingers that take part in this frame.
  int lastRotator = -1;
};

}  // namespace Isleforge::Ui
