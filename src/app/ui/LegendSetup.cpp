/*
 * Builds the gamepad legend: a drawn gamepad whose controls are joined by leader lines to labels
 * for the actions bound to them. Positions are given for the right half and mirrored for the left,
 * in a picture space with y pointing up. All shapes go into one Drawing, so the gamepad has to be
 * drawn first, then the face buttons on their recess, then the callouts. The finished legend
 * starts inactive, is reachable through scene.master.switchControlLegend, and closes on a click on
 * its background or on the back button.
 */
#include "app/ui/UiSetup.h"
#include "app/ui/common/Widgets.h"
#include "engine/canvas/Drawing.h"
#include "input/controls/ControlLegend.h"
#include "input/controls/ControlWidgets.h"

namespace Isleforge {
namespace {

// The picture's space has its origin in the middle of the gamepad.
constexpr float2 pictureSize{940, 600};
constexpr float2 dPad{-135, 28}, faceButtons{135, 28};
constexpr float2 rightStick{60, -30}, start{40, 52};
constexpr float2 rightShoulder{140, 100}, rightTrigger{146, 128};
constexpr float faceSpread = 31;
constexpr float labelColumn = 262;
constexpr float2 labelSize{180, 26};

constexpr Color leader = Rgb(0x7FA6B3);
constexpr Color underside = Rgb(0xC9C1AE);
constexpr Color recess = Rgb(0xE6DFCE);

float2 Mirrored(float2 point) { return {-point.x, point.y}; }

// The half outline runs down the right side from top to bottom. Walking it backwards while
// mirroring continues up the left side, which gives one closed loop without crossings. The shift
// is added after mirroring, so it moves the whole body instead of pulling the halves apart.
Path Body(float2 shift) {
  const Path half = {{72, 88},    {112, 100},  {188, 98},   {218, 44},  {240, -72},
                     {232, -142}, {178, -156}, {142, -112}, {116, -76}, {60, -86}};
  Path outline;
  for (const float2& point : half) outline.push_back(point + shift);
  for (auto point = half.rbegin(); point != half.rend(); ++point) outline.push_back(Mirrored(*point) + shift);
  return Paths::Smoothed(outline);
}

void DrawDPad(Drawing& drawing) {
  drawing.Fill(Paths::Circle(dPad, 50), recess);
  drawing.Fill(Paths::RoundedBox(dPad, {76, 26}, 7), Theme::ink).Fill(Paths::RoundedBox(dPad, {26, 76}, 7), Theme::ink);
  for (const float2& way : {float2(1, 0), float2(0, 1), float2(-1, 0), float2(0, -1)}) {
    // The vector across is way turned by a quarter, so one formula serves all four arrows. For way
    // (1, 0) the base is (-111, 28) and the triangle has its corners at (-111, 22), (-103, 28) and
    // (-111, 34).
    const float2 across(way.y, -way.x), base = dPad + way * 24.f;
    drawing.Fill(Paths::Rounded({base + across * 6.f, base + way * 8.f, base - across * 6.f}, 2), leader);
  }
}

// Paints from back to front: triggers, shoulder buttons, the body's lower edge as a copy shifted
// down by 9, then the body itself. The upper parts would cover the body if they came later.
void DrawGamepad(Drawing& drawing) {
  for (const float2& side : {float2(1, 1), float2(-1, 1)}) {
    drawing.Fill(Paths::RoundedBox(rightTrigger * side - float2(0, 8), {46, 56}, 16), Rgb(0x5C7C8C));
    drawing.Fill(Paths::RoundedBox(rightShoulder * side - float2(0, 8), {88, 42}, 18), underside);
  }
  drawing.Fill(Body({0, -9}), underside).Fill(Body({0, 0}), Theme::paper);
  for (const float2& side : {float2(1, 1), float2(-1, 1)}) {
    const float2 stick = rightStick * side;
    drawing.Fill(Paths::Circle(stick, 37), recess).Fill(Paths::Circle(stick, 27), Theme::ink);
    drawing.Fill(Paths::Circle(stick, 19), Rgb(0x3E5B6C))
        .Fill(Paths::RoundedBox(start * side, {28, 15}, 7.5f), Theme::ink);
  }
  DrawDPad(drawing);
  drawing.Fill(Paths::Circle(faceButtons, 53), recess);
}

void AddFaceButton(RectTransform& picture, Drawing& drawing, float2 way, const char* letter, const Color& color) {
  // With a spread of 31, neighbouring buttons have their centres about 44 apart, which leaves
  // about 12 between circles of radius 16.
  const float2 center = faceButtons + way * faceSpread;
  drawing.Fill(Paths::Circle(center, 16), color);
  AddText(picture, letter, Theme::centered, Theme::night).rectTransform().Pin(Anchor::center, float2(32), center);
}

/// Names what controls do, each at the end of a line that leads from it.
struct Callouts {
  /// The text goes on in the direction of the line's last stretch.
  void Add(const Path& line, std::string_view control, std::string_view secondControl = {},
           const char* secondTerm = "") {
    drawing.Line(line, 2, leader)
        .Fill(Paths::Circle(line.front(), 4), leader)
        .Fill(Paths::Circle(line.back(), 3), leader);
    // The line needs at least two points, and its last two must differ, or there is no direction
    // to follow.
    const float2 way = Normalized(line.back() - line[line.size() - 2]);
    // Pushes the label on by half its size plus a gap of 10 sideways or 5 upright. A line that
    // ends at (262, 160) going right puts the centre at (362, 160), so the text box begins at x =
    // 272.
    const float2 center = line.back() + way * (labelSize / 2.f + 10.f * glm::abs(float2(way.x, way.y / 2)));
    // Aligns the text towards its line: going right gives 0, the left edge, going left gives 1,
    // and an upright line gives 0.5, the middle.
    TextStyle style{.size = 19, .alignment = {0.5f - way.x / 2, 0.5f}, .minSize = 11};
    AddLabel(center, style, Theme::paper, control, "");
    style.size = 15;
    if (!secondControl.empty())
      AddLabel(center - float2(0, labelSize.y), style, Rgb(0xB4CBD2), secondControl, secondTerm);
  }

  void AddLabel(float2 center, const TextStyle& style, const Color& color, std::string_view control, const char* term) {
    Text& text = AddText(picture, "", style, color);
    text.rectTransform().Pin(Anchor::center, labelSize, center);
    // The name has to be one that Control::Find knows for a gamepad, since value() throws when
    // there is no result.
    text.object().Add<BoundActionLabel>(Control::Find(ControllerType::Gamepad, control).value(), term);
  }

  RectTransform& picture;
  Drawing& drawing;
};

void AddCallouts(Callouts callouts) {
  // Leaves the control at 45 degrees until it reaches height y, then runs level to the label
  // column on the same side. From (146, 134) to y = 160 it bends at (172, 160) and ends at (262,
  // 160). If y is already the control's height, the first stretch has no length and the line is
  // simply level.
  const auto outward = [](float2 from, float y) {
    const float side = from.x < 0 ? -1 : 1;
    return Path{from, {from.x + side * std::abs(y - from.y), y}, {side * labelColumn, y}};
  };
  callouts.Add(outward(Mirrored(rightTrigger + float2(0, 6)), 160), "Left Trigger");
  callouts.Add(outward(rightTrigger + float2(0, 6), 160), "Right Trigger");
  callouts.Add(outward(Mirrored(rightShoulder + float2(26, 3)), 118), "Left Shoulder");
  callouts.Add(outward(rightShoulder + float2(26, 3), 118), "Right Shoulder");
  callouts.Add(outward(dPad - float2(44, 0), dPad.y), "D-Pad Y", "D-Pad X");
  callouts.Add(outward(faceButtons + float2(15, faceSpread + 8), 76), "North");
  callouts.Add(outward(faceButtons + float2(faceSpread + 17, 0), faceButtons.y), "East");
  callouts.Add(outward(faceButtons + float2(12, -faceSpread - 12), -22), "South");
  const float2 west = faceButtons - float2(faceSpread, 17);
  // The West button lies on the inner side, so its line drops from the button's lower edge and
  // passes beneath the South button before it heads right to the label column.
  callouts.Add({west, {west.x, -12}, {west.x + 54, -66}, {labelColumn, -66}}, "West");

  for (const bool left : {true, false}) {
    const float2 side(left ? -1 : 1, 1);
    // These lines end upright, above the gamepad here and below it for the sticks, so their labels
    // are centred on them. At 95 to either side, labels 180 wide leave 10 between them.
    callouts.Add({start * side, float2(40, 130) * side, float2(95, 185) * side, float2(95, 196) * side},
                 left ? "Back" : "Start");
    callouts.Add({rightStick * side, float2(60, -135) * side, float2(100, -175) * side, float2(100, -188) * side},
                 left ? "Left Stick X" : "Right Stick X", left ? "Left Stick Press" : "Right Stick Press",
                 "Controls/OnPress");
  }
}

}  // namespace

void AddLegend(UiScene& scene) {
  RectTransform& root = scene.menus.AddChild("Legend");
  root.object().SetActive(false);
  root.object().Add<CanvasGroup>();
  ControlLegend& legend = root.object().Add<ControlLegend>();
  scene.master.switchControlLegend = &legend;
  MakeCatcher(root);
  root.object().Add<BaseButton>().onClick.Add([&legend] { legend.Close(); });

  RectTransform& frame = root.AddChild("Frame").Fill(Theme::gap);
  frame.object().Add<ShrinkToFit>();
  RectTransform& picture = frame.AddChild("Picture").Pin(Anchor::center, pictureSize);
  AddLabel(picture, "Controls/Gamepad", Theme::title, Theme::paper).rectTransform().Pin(Anchor::top, {400, 40});
  Drawing& drawing = picture.object().Add<Drawing>();
  DrawGamepad(drawing);
  AddFaceButton(picture, drawing, {0, -1}, "A", Rgb(0x86B47E));
  AddFaceButton(picture, drawing, {1, 0}, "B", Rgb(0xDE7A6E));
  AddFaceButton(picture, drawing, {-1, 0}, "X", Rgb(0x7FA8D6));
  AddFaceButton(picture, drawing, {0, 1}, "Y", Rgb(0xE9C46F));
  AddCallouts({picture, drawing});
  AddBackButton(root, [&legend] { legend.Close(); });
}

}  // namespace Isleforge
