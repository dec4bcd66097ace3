/*
 * Lays out the colour palette as a strip with two alternative rails, one along the bottom of the
 * screen and one at its left side, of which the screen's shape activates one. `AddPalette` hands
 * the anchors near the rails' ends to `PaletteMenu`, along with a function that builds one picker
 * per call. When the root is resized, both rails are refitted and their anchors move with them.
 */
#include "app/ui/hud/HudSetup.h"
#include "engine/audio/AudioClip.h"
#include "graph/VoxelType.h"
#include "ui/hud/PalettePicker.h"

namespace Isleforge {
namespace {

constexpr float rowLength = PaletteMenu::pickerSpacing * (voxelColorCount - 1);

/// The paper under the swatches, with an anchor near each end.
struct Rail {
  RectTransform& paper;
  RectTransform& first;
  RectTransform& last;
  int axis;

  /// As long as the row, if the screen has room; if not, with space for the piles.
  void Fit(float2 screen) const {
    const float length = std::min(rowLength + paletteThickness, screen[axis] - 2 * hudMargin);
    const bool whole = length == rowLength + paletteThickness;
    // Distance of either anchor from the middle: half the swatch row when that fits whole. A
    // bottom rail cut short by a screen 400 wide is 400 - 2 * 12 = 376 long, which gives (376 -
    // 52) / 2 = 162, less the depth of a pile.
    const float reach = (length - paletteThickness) / 2 - (whole ? 0 : PaletteMenu::pileDepth);
    const float2 forward = axis == 0 ? float2(1, 0) : float2(0, -1);
    paper.SetSizeDelta(glm::mix(float2(paletteThickness), float2(length), glm::abs(forward)));
    first.SetAnchoredPosition(-forward * reach);
    last.SetAnchoredPosition(forward * reach);
    // A screen wider than high gets the upright rail, a square or higher one the bottom rail, so
    // exactly one is active.
    paper.object().SetActive((screen.x > screen.y) == (axis == 1));
  }
};

Rail AddRail(RectTransform& parent, int axis) {
  RectTransform& paper = AddPanel(parent, "Rail", 18);
  axis == 0 ? paper.Pin(Anchor::bottom, {0, 0}, {0, hudMargin}) : paper.Pin(Anchor::left, {0, 0}, {hudMargin, 0});
  return {paper, paper.AddChild("First").Pin(Anchor::center, {0, 0}),
          paper.AddChild("Last").Pin(Anchor::center, {0, 0}), axis};
}

PalettePicker& AddPicker(RectTransform& row) {
  RectTransform& rect = row.AddChild("Picker").Pin(Anchor::center, float2(PaletteMenu::pickerSpacing));
  MakeCatcher(rect);
  PalettePicker& picker = rect.object().Add<PalettePicker>();
  rect.object().Add<BaseButton>().onClick.Add([&picker] { picker.OnClicked(); });
  rect.object().Add<ButtonHighlight>(MakeRounded(rect.AddChild("Highlight").Fill(-1), Theme::wash, 14));

  RectTransform& ring = rect.AddChild("Ring").Fill(3.5f);
  picker.bg = &MakeRounded(ring, Theme::ink, 11);
  // The radius is the ring's 11 less this inset of 2.2, which leaves an ink band of even width
  // round the corners.
  MakeRounded(ring.AddChild("Gap").Fill(2.2f), Theme::paper, 8.8f);
  picker.fg = &MakeRounded(rect.AddChild("Swatch").Fill(3), Theme::paper, 10, 0.5f);
  // A faint rim, by which the palest colours stand out from the paper.
  MakeRim(picker.fg->rectTransform().AddChild("Rim"), Theme::wash, 10);
  return picker;
}

}  // namespace

SceneObject& AddPalette(UiScene& scene) {
  RectTransform& root = scene.hud.AddChild("Palette");
  root.object().Add<CanvasGroup>();
  root.object().Add<ButtonAudio_Clip>(ButtonAudio::SoundType::click, AudioClip::Load("ui-palette"));
  PaletteMenu& menu = root.object().Add<PaletteMenu>();
  scene.master.paletteMenu = &menu;

  RectTransform& strip = root.AddChild("Strip");
  strip.object().Add<CanvasGroup>();
  const Rail across = AddRail(strip, 0);
  const Rail upright = AddRail(strip, 1);
  menu.horizontalAnchor0 = &across.first;
  menu.horizontalAnchor1 = &across.last;
  menu.verticalAnchor0 = &upright.first;
  menu.verticalAnchor1 = &upright.last;
  // Copies both rails, since the locals are gone when a resize calls this; the references inside
  // them still lead to the scene's rectangles.
  const auto fit = [&root, across, upright] {
    across.Fit(root.size());
    upright.Fit(root.size());
  };
  root.onResized.Add(fit);
  fit();

  // The row is created once, together with the lambda, so all pickers share it as their parent.
  menu.makePicker = [&row = strip.AddChild("Pickers")]() -> PalettePicker& { return AddPicker(row); };
  return strip.object();
}

}  // namespace Isleforge
