/*
 * Declares a pointer front end that wraps Clicker's protected edits in public calls; each also
 * marks the press as used, which keeps the click that ends that press from making a second edit.
 */
#pragma once

#include "input/Clicker.h"

namespace Isleforge::Ui {

/// The earlier front end, which served mouse and fingers alike. It switches itself off at set-up, for good.
class GroundClicker : public Clicker {
 public:
  enum class DragMode { NotDragging, Undecided, Spinning, Panning, TouchZooming, TouchPanning };

  // Seconds into a press.
  static constexpr float removeClickThreshold = 0.32f;
  // Reached while the press is still held, this picks the colour; a press let go earlier is judged
  // as a click.
  static constexpr float colorPickClickThreshold = 2;

  Voxel* AddClick() { return UsePress().AddHovered(); }
  bool RemoveClick() { return UsePress().RemoveHovered(); }
  bool ColorPick() { return UsePress().PickHoveredColor(); }
  void PaintClick() { UsePress().PaintHovered(); }
  void BucketClick() { UsePress().FillHovered(currentVoxelType); }
  void BulldozeClick() { UsePress().FillHovered(VoxelType::Empty); }

  void OnSetup(UiMaster&) override { SetEnabled(false); }
  void OnFrame() override;
  void OnLateFrame() override;

  void OnPointerEnter(PointerEvent&) override { hovered = true; }
  void OnPointerExit(PointerEvent&) override { RemoveHover(); }
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  // Holds the hover pick still while true.
  bool pressed = false;
  // Cleared by the next OnPointerDown that starts a press.
  bool pressUsed = false;
  double pressTime = 0;
  DragMode dragMode = DragMode::NotDragging;

 private:
  GroundClicker& UsePress();
  void Pinch();
};

}  // namespace Isleforge::Ui
