/*
 * Lays out a scrolling row of colour swatches and keeps the selection in step with the clicker and
 * the saved settings. OnStart makes the swatches, and OnSetup, which needs the master stored
 * there, connects them to the rest of the UI. Selecting, dragging and resizing change the target
 * scroll; OnFrame then eases the current scroll toward it and places the swatches until `updating`
 * clears. The anchors' measurements underlie all scroll limits, so they must be fresh before
 * framing or clamping.
 */
#include "ui/hud/PaletteMenu.h"

#include "graph/Voxel.h"
#include "input/MasterClicker.h"
#include "modules/look/Palette.h"
#include "persistence/SaveSystem.h"
#include "ui/hud/PalettePicker.h"
#include "ui/overlays/Dim.h"
#include "ui/shapes/CornerImage.h"
#include "ui/widgets/BaseButton.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {

void PaletteMenu::SelectPicker(int index) {
  if (index >= 0 && index < count()) palettePickers[index]->object().Get<BaseButton>()->Click();
}

void PaletteMenu::SelectPicker(PalettePicker* picker) {
  if (selectedPickerIndex != -1) palettePickers[selectedPickerIndex]->selectedState.SetTarget(0);
  selectedPickerIndex = -1;
  if (!picker) return;

  // FramePicker also sets selectedPickerIndex, so it must come before the lines below that read
  // it.
  FramePicker(*picker);
  picker->selectedState.SetTarget(1);
  master->masterClicker->currentVoxelType = static_cast<VoxelType>(selectedPickerIndex);
  SaveSystem* saveSystem = master->worldMaster->saveSystem;
  // Settings are marked dirty only when the colour differs from the stored one, so restoring a
  // saved choice causes no new save.
  if (saveSystem && std::exchange(saveSystem->settingsData.currentColor, selectedPickerIndex) != selectedPickerIndex) {
    saveSystem->SetSettingsDirty();
  }
}

// Wraps round at the end: with 10 swatches, one step on from index 9 gives 0.
void PaletteMenu::SelectNextPicker(int delta) { SelectPicker(Mod(selectedPickerIndex + delta, count())); }

void PaletteMenu::HoldSelectNextPicker(int delta) {
  if (rapidButton.Press()) SelectNextPicker(delta);
}

void PaletteMenu::FramePicker(const PalettePicker& picker) {
  selectedPickerIndex = IndexOf(picker);
  // With swatches 40 apart, `dist` 100 and index 5 of 20, the scroll must lie from 140 to 260 to
  // show 4 to 6. A scroll of 0 becomes 140, and 300 becomes 260.
  const float lowest = pickerSize * std::min(selectedPickerIndex + 1, count() - 1) - dist;
  const float highest = pickerSize * std::max(selectedPickerIndex - 1, 0) + dist;
  // Not std::clamp, whose bounds must be in order: `lowest` exceeds `highest` for an inner swatch
  // when `dist` is less than one swatch.
  SetNewTargetScroll(targetScroll < lowest ? lowest : std::min(targetScroll, highest));
}

// The |= keeps a pending layout alive when the same target is set again.
void PaletteMenu::SetNewTargetScroll(float scroll) { updating |= std::exchange(targetScroll, scroll) != scroll; }

void PaletteMenu::ColorPick(const Voxel& voxel) { SelectPicker(static_cast<int>(voxel.type)); }

void PaletteMenu::OnDimensionsChange() {
  // Anchors come first, since framing and clamping use their distances. Clamping follows framing
  // so that the row's limits win, and the scroll then jumps instead of easing.
  ChooseAnchors();
  if (selectedPickerIndex != -1) FramePicker(*palettePickers[selectedPickerIndex]);
  ClampTargetScroll();
  currentScroll = targetScroll;
  UpdateLayout();
}

void PaletteMenu::OnStart(UiMaster& uiMaster) {
  master = &uiMaster;
  for (int index = 0; index < voxelColorCount; ++index) {
    PalettePicker& picker = makePicker();
    picker.object().name = "Color " + std::to_string(index);
    // Pitch falls by a factor of 1.1 from each swatch to the next and passes 1 at the middle of
    // the row.
    picker.pitch = std::pow(1.1f, voxelColorCount / 2.f - index);
    picker.fg->uOffset = index;
    picker.fg->SetColor(ToColor(master->worldMaster->palette->voxelColors[index]));
    palettePickers.push_back(&picker);
  }
  OnDimensionsChange();
}

void PaletteMenu::OnSetup(UiMaster&) {
  master->dim->HideUnder(*object().Get<CanvasGroup>());
  object().ForEachInChildren<IPaletteSetup>(Inactive::Include, [](IPaletteSetup& setup) { setup.OnSetup(); });
  UiMaster::SubscribeToSafeArea(rectTransform());
  master->masterClicker->currentVoxelType = static_cast<VoxelType>(selectedPickerIndex);
  UiMaster::onDimensionsChange0.Add([this] { OnDimensionsChange(); });
  master->onSettingsLoaded.Add([this] { OnSettingsLoaded(); });
}

void PaletteMenu::OnFrame() {
  if (!master || master->dim->alphaState.targetBool()) return;
  // Swatches are placed from the anchors' positions, so an anchor that moves without a resize must
  // also bring a new layout.
  if (float2(t0->object().position()) != p0 || float2(t1->object().position()) != p1) {
    MeasureAnchors();
    ClampTargetScroll();
  }
  if (updating) UpdateLayout();
}

// Only movement along the row counts. Subtracting it makes the swatches follow the pointer; the
// limits are not applied until the drag ends.
void PaletteMenu::OnDrag(PointerEvent& event) { SetNewTargetScroll(targetScroll - glm::dot(event.delta, dir)); }

void PaletteMenu::OnSettingsLoaded() {
  const SaveSystem* saveSystem = master->worldMaster->saveSystem;
  const int stored = saveSystem ? saveSystem->settingsData.currentColor : 0;
  // A stored index past the last swatch falls back to the first.
  PalettePicker& picker = *palettePickers[stored < count() ? stored : 0];
  SelectPicker(&picker);
  picker.selectedState.Snap();
  snap = true;
  OnDimensionsChange();
}

void PaletteMenu::ChooseAnchors() {
  const bool wide = rectTransform().size().x > rectTransform().size().y;
  t0 = wide ? verticalAnchor0 : horizontalAnchor0;
  t1 = wide ? verticalAnchor1 : horizontalAnchor1;
  MeasureAnchors();
}

void PaletteMenu::MeasureAnchors() {
  p0 = t0->object().position();
  p1 = t1->object().position();
  dir = Normalized(p1 - p0);
  dist = glm::distance(p0, p1) / 2;
  lossyScale = object().lossyScale().x;
  pickerSize = lossyScale * pickerSpacing;
  // Needed even if the scroll stays the same, because every swatch's position depends on these
  // measurements.
  updating = true;
}

void PaletteMenu::ClampTargetScroll() {
  const float length = pickerSize * (count() - 1);
  // A row of length 760 with `dist` 100 scrolls from 100 to 660. One of length 120 fits between
  // the anchors and is centred at 60.
  SetNewTargetScroll(dist < length - dist ? std::clamp(targetScroll, dist, length - dist) : length / 2);
}

void PaletteMenu::UpdateLayout() {
  constexpr float closeEnough = 0.1f;
  // `snap` is used up here: a weight of 0 for the old scroll lands on the target in this one
  // layout.
  currentScroll = Lerp(targetScroll, currentScroll, std::exchange(snap, false) ? 0 : WorldMaster::expTFast);
  updating = std::abs(currentScroll - targetScroll) >= closeEnough;
  if (!updating) currentScroll = targetScroll;
  PlacePickers();
}

void PaletteMenu::PlacePickers() {
  constexpr float pileReach = 150;
  constexpr float smallestScale = 0.8f;
  int beforeMiddle = 0;
  for (int index = 0; index < count(); ++index) {
    // With scale 1 and `dist` 100, a place of 175 is shown at 100 with an overflow of 75. Nearness
    // is then 0.5, the pile adds 0.75 * 15 = 11.25, and the swatch shrinks to 0.85.
    const float place = index * pickerSize - currentScroll;
    const float shown = std::clamp(place, -dist, dist);
    const float overflow = (place - shown) / lossyScale;
    const float nearness = Clamp01(1 - std::abs(overflow) / pileReach);
    const float pile = std::copysign((1 - nearness * nearness) * pileDepth * lossyScale, overflow);

    SceneObject& picker = palettePickers[index]->object();
    picker.SetPosition({p0 + dir * (shown + pile + dist), 0});
    picker.SetLocalScale(float3(Lerp(smallestScale, 1.f, nearness * nearness)));
    if (place < 0) picker.SetSiblingIndex(beforeMiddle++);
  }
  // Each covers its neighbour that is farther from the middle.
  for (int index = count() - 1; index >= beforeMiddle; --index)
    palettePickers[index]->object().SetSiblingIndex(count());
}

// The picker must be in the list; for any other the result is count(), which is no valid index.
int PaletteMenu::IndexOf(const PalettePicker& picker) const {
  return static_cast<int>(std::ranges::find(palettePickers, &picker) - palettePickers.begin());
}

}  // namespace Isleforge::Ui
