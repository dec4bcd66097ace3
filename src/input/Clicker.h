#pragma once

#include <array>
#include <optional>

#include "engine/canvas/pointer/PointerEvent.h"
#include "graph/VoxelType.h"
#include "ui/UiMaster.h"

namespace Engine {
class AudioSource;
}

namespace Isleforge::Ui {

/// The last few steps of a drag that turns the camera, from which its flick is measured.
class FlickRing {
 public:
  static constexpr int dragCount = 5;

  void Add(float2 degrees, double time);
  /// Degrees a second over the last 0.2 s; none if the drag had come to rest.
  std::optional<float2> Speed(double now) const;

 private:
  struct Sample {
    float2 degrees{0};
    double time = -1;
  };

  std::array<Sample, dragCount> drags;
  int dragIndex = 0;
};

/// What the pointer front ends on the game view have in common: picking, the edits, and the bob of a long press.
class Clicker : public Component,
                public UiMaster::IUiSetup,
                public IHoverHandler,
                public IPressHandler,
                public IDragHandler {
 public:
  /// Picks, unless this frame already has.
  void MaybeUpdateHover(float2 position);
  void RemoveHover();
  /// Makes a palette colour the one of new voxels.
  void SelectColor(int index);
  Maker& maker() const { return *master->maker(); }

  UiMaster* master = nullptr;
  AudioSource* pressSource = nullptr;  ///< The sound of a long press.
  VoxelType currentVoxelType = VoxelType::Red;
  bool hovered = false;
  bool bobbing = false;        ///< A press on a voxel is pushing it down.
  bool aboutToRemove = false;  ///< That press has lasted long enough to be heard.

 protected:
  HoverData& hover() const { return *master->hoverData(); }

  // Each acts on the last pick, if that allows it.
  Voxel* AddHovered();
  bool RemoveHovered();
  bool PickHoveredColor();
  void PaintHovered();
  /// Paints the fill region, or with `Empty` removes it, as one undo step.
  void FillHovered(VoxelType type);

  void StartBob();
  /// `progress` runs from 0 to 1 as the press nears a colour pick.
  void DeepenBob(float progress);
  void ReleaseBob();
  void StopPressSound();
  /// False for a second click in one frame.
  bool TakeClick();
  /// Turns the camera by a drag; `degreesAcross` is what the screen's short side is worth.
  void Spin(float2 pixels, float degreesAcross, double time);
  void Flick(double now);

  int clickFrame = -1;
  int hoverFrame = -1;

 private:
  FlickRing drags;
};

}  // namespace Isleforge::Ui
