/*
 * Builds the game's logo as a row of nine houses, one per letter, with roofs, waves and a quay.
 * AddLogo leaves the walls in their default colour, and PaintLogo gives each its own paint later.
 * PaintLogo finds the walls by child index, so the order of the logo's children is shared
 * knowledge between the two.
 */
#include "app/ui/Logo.h"

#include "app/ui/Widgets.h"

namespace Isleforge {
namespace {

struct House {
  std::string_view letter;
  float height;
  std::string_view roof;
  uint32_t paint;
};

constexpr House houses[] = {
    {"Q", 106, "roof-spire", 0xC94A36}, {"u", 68, "roof-hip", 0xDC8A2E},   {"a", 82, "roof-gable", 0xDDBB45},
    {"y", 66, "roof-steep", 0x7FA648},  {"s", 90, "roof-gable", 0x3D9C84}, {"m", 68, "roof-hip", 0x3F8DB8},
    {"i", 100, "roof-dome", 0x6A74BD},  {"t", 74, "roof-gable", 0xA968A8}, {"h", 88, "roof-steep", 0xD2667C},
};

constexpr float houseWidth = 62;
constexpr float margin = 52;
constexpr float groundLevel = 44;
constexpr float lane = 4;
constexpr float rowWidth = std::size(houses) * (houseWidth + lane) - lane;
constexpr Color roofColors[] = {Rgb(0xC27A5E), Rgb(0x9E5F52)};
constexpr Color windowColor = Rgb(0xFFE6A8);
constexpr Color quayColor = Rgb(0x8C8D88);
constexpr Color waveColor = Rgb(0x4E8794);
/// Laid over the walls, it makes any colour a dusty one.
constexpr Color limewash{float3(Theme::paper), 0.3f};

constexpr float tallHouse = 84;

void AddHouse(RectTransform& logo, const House& house) {
  // Has to be read before the wall is added. The margin is already there, so the first house
  // counts 1 child and is odd; odd and even houses alternate in roof colour and in the height of
  // their wave.
  const bool even = logo.object().childCount() % 2 == 0;
  RectTransform& wall = logo.AddChild(std::string(house.letter));
  wall.Pin(Anchor::bottom, {houseWidth, house.height}, {0, groundLevel});
  wall.object().Add<Graphic>();
  wall.AddChild("Limewash").object().Add<Graphic>().SetColor(limewash);
  AddText(wall, house.letter, {.size = 50, .alignment = Anchor::center}, Theme::night)
      .rectTransform()
      .Pin(Anchor::bottom, {houseWidth, 68}, {0, 1});
  // Only the houses of height 106, 90, 100 and 88 reach the limit; in the others a window would
  // crowd the letter.
  if (house.height >= tallHouse)
    MakeRounded(wall.AddChild("Window").Pin(Anchor::top, {9, 12}, {0, -10}), windowColor, 4);

  // Of a roof icon's 26 units, the walls take 20, and 3 lie below their top.
  const float unit = houseWidth / 20;
  // A unit is 3.1 here, so the icon is 80.6 wide and the eaves stick out 9.3 beyond each wall.
  // Lowering the roof by 3 units, also 9.3, sets it onto the wall.
  RectTransform& roof = AddIcon(wall, house.roof, 26 * unit, roofColors[even]).rectTransform();
  roof.SetAnchors(Anchor::top, Anchor::top).SetPivot(Anchor::bottom).SetAnchoredPosition({0, -3 * unit});
  AddIcon(wall, "wave", 44, waveColor).rectTransform().Pin(Anchor::bottom, float2(44), {0, even ? -60 : -50});
}

}  // namespace

RectTransform& AddLogo(RectTransform& parent) {
  // Room for the row of 590 plus a margin and a lane at each end, 702 in all.
  RectTransform& logo = parent.AddChild("Logo").Pin(Anchor::center, {rowWidth + 2 * (margin + lane), logoHeight});
  StackLayout& row = logo.object().Add<StackLayout>();
  row.direction = StackLayout::Direction::Right;
  row.alignment = 0.5f;
  row.spacing = lane;

  // Stands in the row as its first child, and its top is the ground line, from which the quay
  // hangs. The quay starts at x = 42, 14 before the first house, and ends 14 after the last.
  RectTransform& start = logo.AddChild("Margin").Pin(Anchor::bottom, {margin, groundLevel});
  constexpr float overhang = 14;
  RectTransform& quay =
      start.AddChild("Quay").Pin(Anchor::topLeft, {rowWidth + 2 * overhang, 12}, {margin + lane - overhang, 0});
  MakeRounded(quay, quayColor, 5);
  for (const House& house : houses) AddHouse(logo, house);
  logo.AddChild("Margin").Pin(Anchor::center, {margin, 0});
  return logo;
}

void PaintLogo(RectTransform& logo) {
  // Child 0 is the margin, so the houses start at 1, in the order in which AddLogo added them.
  int child = 1;
  for (const House& house : houses) logo.object().child(child++).Get<Graphic>()->SetColor(Rgb(house.paint));
}

}  // namespace Isleforge
