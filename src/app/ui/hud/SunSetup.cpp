/*
 * Builds the side menu row that sets the sun: a sky picture for both directions at once, an
 * azimuth track below it and a height track at its left. All three are `SunSlider` surfaces that
 * point to one `SunButton`, which in turn receives pointers to the surfaces and their handles.
 * `AddSunPad` puts the row together and also connects a `SunButtonGamepad` to the side menu's
 * sheet.
 */
#include "app/ui/hud/HudSetup.h"
#include "engine/audio/AudioClip.h"
#include "ui/hud/SunButtonGamepad.h"
#include "ui/hud/SunSlider.h"
#include "ui/menus/SideMenu.h"
#include "ui/shapes/GradientImage.h"

namespace Isleforge {
namespace {

constexpr float rowHeight = 104;
constexpr float leftColumn = 58;  ///< The icons and the height's track.
constexpr float bottomRow = 20;   ///< The azimuth's track.
constexpr float rightInset = 4;
constexpr float topInset = 4;
/// The sun's range stops this far short of the sky's edges, so a press on the dark band at the bottom is full night.
constexpr float skyInset = 14;
constexpr float trackWidth = 4;

const Gradient skyColors{{{0.15f, Rgb(0x24365A)},
                          {0.2f, Rgb(0x8E6F96)},
                          {0.29f, Rgb(0xEFA981)},
                          {0.45f, Rgb(0xF1DDB0)},
                          {0.7f, Rgb(0xB5D8DC)},
                          {1, Rgb(0x86BEDB)}}};
const Gradient bulbColors{{{0, Rgb(0x4C649B)}, {0.04f, Rgb(0xE9784B)}, {0.35f, Rgb(0xF5AE45)}, {1, Rgb(0xF9D550)}}};

SunSlider& MakeSurface(RectTransform& rect, SunButton& sun) {
  // The sky arrives with a picture that already takes the pointer; the bare tracks need a catcher
  // to be hit.
  if (!rect.object().Get<Graphic>()) MakeCatcher(rect);
  SunSlider& surface = rect.object().Add<SunSlider>();
  surface.sunButton = &sun;
  surface.buttonDownClip = AudioClip::Load("ui-sun-down");
  surface.buttonUpClip = AudioClip::Load("ui-sun-up");
  return surface;
}

/// The handle's size is the pad's to change, and its face's size the surface's.
RectTransform& AddHandle(SunSlider& surface, RectTransform& parent, float2 size, const Color& color,
                         float elevation = 0) {
  RectTransform& handle = parent.AddChild("Handle").Pin(Anchor::center, size);
  // The face is registered instead of the handle, and half the shorter side as its radius rounds
  // the ends fully: 16 by 8 gives 4.
  surface.handlesToScale.push_back(
      &MakeRounded(handle.AddChild("Face"), color, std::min(size.x, size.y) / 2, elevation).object());
  return handle;
}

void AddSky(RectTransform& row, SunButton& sun) {
  RectTransform& sky = row.AddChild("Sky").Fill(leftColumn, bottomRow, rightInset, topInset);
  GradientImage& picture = sky.object().Add<GradientImage>(skyColors);
  picture.cornerRadius = Theme::buttonRadius;
  picture.raycastTarget = true;
  sky.object().Add<RectMask>();
  sun.sliderBoth = &MakeSurface(sky, sun);

  RectTransform& range = sky.AddChild("Range").Fill(skyInset);
  sun.bothContainer = &range;
  sun.horizontalLine = &AddRow(range, "Height Line", 2);
  MakeRounded(*sun.horizontalLine, Color(float3(Theme::paper), 0.55f), 1);
  // Goes through the addresses of the two fields, so that each gets a disc of its own, 24 units
  // wide against the handles' 17.
  for (RectTransform** circle : {&sun.circle0, &sun.circle1}) {
    *circle = &AddHandle(*sun.sliderBoth, range, float2(24), Theme::paper, 1);
    (*circle)->object().Add<CanvasGroup>();
  }
  sun.handleBoth = &AddHandle(*sun.sliderBoth, range, float2(17), Theme::paper);
  sun.handleBoth1 = &AddHandle(*sun.sliderBoth, range, float2(17), Theme::paper);
}

void AddAzimuthTrack(RectTransform& row, SunButton& sun) {
  // The top inset of 104 - 20 = 84 leaves this surface the lowest 20 units of the row, just under
  // the sky.
  RectTransform& track = row.AddChild("Azimuth").Fill(leftColumn, 0, rightInset, rowHeight - bottomRow);
  sun.sliderX = &MakeSurface(track, sun);
  MakeRounded(AddRow(track, "Track", trackWidth).SetSizeDelta({-skyInset, trackWidth}), Theme::wash, trackWidth / 2);
  sun.handleX = &AddHandle(*sun.sliderX, track, {16, 8}, Theme::ink);
  sun.handleX1 = &AddHandle(*sun.sliderX, track, {16, 8}, Theme::ink);
}

void AddHeightTrack(RectTransform& row, SunButton& sun) {
  // A strip 58 wide at the left edge, with the same bottom and top insets as the sky: 104 - 20 - 4
  // = 80 units high.
  RectTransform& column =
      row.AddChild("Height").SetAnchorMax({0, 1}).SetOffsets({0, bottomRow}, {leftColumn, -topInset});
  sun.sliderY = &MakeSurface(column, sun);
  AddIcon(column, "sun").rectTransform().Pin(Anchor::topLeft, float2(Theme::iconSize), {10, -1});
  AddIcon(column, "moon").rectTransform().Pin(Anchor::bottomLeft, float2(Theme::iconSize), {10, 1});

  RectTransform& track = column.AddChild("Track").SetAnchors(Anchor::bottomRight, Anchor::topRight);
  // The anchors span the column's height, so the negative delta shortens the track by 14: 80 - 14
  // = 66 units.
  track.SetSizeDelta({trackWidth, -skyInset}).SetAnchoredPosition({-11, 0});
  MakeRounded(track, Theme::wash, trackWidth / 2);
  sun.handleY = &AddHandle(*sun.sliderY, track, {8, 16}, Theme::ink);
}

}  // namespace

void AddSunPad(UiScene& scene) {
  RectTransform& row = AddRow(*scene.viewEntries, "Sun", rowHeight);
  row.object().Add<NavigableButton>();
  // Made before the surfaces, since each of them stores a pointer to it.
  SunButton& sun = row.object().Add<SunButton>();
  sun.bulbColor = bulbColors;

  SunButtonGamepad& steering = row.object().Add<SunButtonGamepad>();
  steering.selector = &MakeRounded(row.AddChild("Focus").Fill(-2), Theme::chosen, Theme::margin, 0.6f);
  // Taken by position: the sheet has to be the first child of the side menu's canvas group, or
  // `steering` gets another object.
  SceneObject& sheet = scene.master.sideMenu->sideCanvasGroup->object().child(0);
  steering.sideMenuTransform = &sheet;
  steering.translateTransform = &RectTransform::Of(sheet);
  steering.openClip = AudioClip::Load("ui-on");
  steering.closeClip = AudioClip::Load("ui-off");

  AddSky(row, sun);
  AddAzimuthTrack(row, sun);
  AddHeightTrack(row, sun);
}

}  // namespace Isleforge
