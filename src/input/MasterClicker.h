#pragma once

#include "input/Clicker.h"

namespace Isleforge::Ui {

/// The mouse on the game view: a short left click adds, a long one or a right click removes, the middle button picks a
/// colour, drags and the wheel move the camera. Fingers and the gamepad make their edits through it too.
class MasterClicker : public Clicker {
 public:
  // Seconds into a press.
  static constexpr float removeVoxelThreshold = 0.25f;
  static constexpr float bobbingStartThreshold = 0.35f;
  static constexpr float colorPickThreshold = 1.5f;

  /// The new voxel, or null.
  Voxel* AddClick() { return dragging ? nullptr : AddHovered(); }
  bool RemoveClick() { return !dragging && RemoveHovered(); }
  bool ColorPick() { return PickHoveredColor(); }
  void PaintClick() { PaintHovered(); }
  void BucketClick() { FillHovered(currentVoxelType); }
  void BulldozeClick() { FillHovered(VoxelType::Empty); }
  bool InputReady() const { return true; }

  void TouchDown(float2 position);
  /// Without `couldAct` the press is called off.
  void TouchUp(bool couldAct);

  void OnSetup(UiMaster& master) override;
  void OnDisable() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  bool dragging = false;
  bool pointerPressed = false;
  bool pointerPressUsed = false;  ///< By a colour pick or a drag, so that its release does nothing.
  double pointerPressTime = 0;
  float2 pointerPosition{0};

 private:
  void BeginPress();
  bool PressWasShort() const;
  void FollowLongPress();

  double lastHeldTime = 0;  ///< Of the last frame that saw a button or a finger down.
  int touchFrame = -1;      ///< The last in which a finger was down.
};

}  // namespace Isleforge::Ui
