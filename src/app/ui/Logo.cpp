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
    {"Q", 104, "roof-spire", 0xC94A36}, {"u", 68, "roof-hip", 0xDC8A2E},   {"a", 80, "roof-gable", 0xDDBB45},
    {"y", 72, "roof-steps", 0x7FA648},  {"s", 88, "roof-gable", 0x3D9C84}, {"m", 68, "roof-hip", 0x3F8DB8},
    {"i", 98, "roof-dome", 0x6A74BD},   {"t", 74, "roof-gable", 0xA968A8}, {"h", 84, "roof-steps", 0xD2667C},
};

constexpr float houseWidth = 62;
constexpr float margin = 28;
constexpr float groundLevel = 44;
constexpr Color roofColor = Rgb(0xB8705A);
constexpr Color quayColor = Rgb(0x8C8D88);
constexpr Color waveColor = Rgb(0x4E8794);
/// Laid over the walls, it makes any colour a dusty one.
constexpr Color limewash{float3(Theme::paper), 0.3f};

void AddHouse(RectTransform& logo, const House& house, bool lowWave) {
  RectTransform& wall = logo.AddChild(std::string(house.letter));
  wall.Pin(Anchor::bottom, {houseWidth, house.height}, {0, groundLevel});
  wall.object().Add<Graphic>();
  wall.AddChild("Limewash").object().Add<Graphic>().SetColor(limewash);
  AddText(wall, house.letter, {.size = 50, .alignment = Anchor::center}, Theme::night)
      .rectTransform()
      .Pin(Anchor::bottom, {houseWidth, 68}, {0, 2});

  // A roof's walls are 20 of its icon's 26 units wide.
  const float roofSize = houseWidth * 26 / 20;
  AddIcon(wall, house.roof, roofSize, roofColor)
      .rectTransform()
      .SetAnchors(Anchor::top, Anchor::top)
      .SetPivot(Anchor::bottom)
      .SetAnchoredPosition({0, -6});

  MakeRounded(wall.AddChild("Quay").Pin(Anchor::bottom, {houseWidth + 28, 14}, {0, -14}), quayColor, 5);
  AddIcon(wall, "wave", 44, waveColor).rectTransform().Pin(Anchor::bottom, float2(44), {0, lowWave ? -60 : -50});
}

}  // namespace

RectTransform& AddLogo(RectTransform& parent) {
  RectTransform& logo =
      parent.AddChild("Logo").Pin(Anchor::center, {std::size(houses) * houseWidth + 2 * margin, logoHeight});
  StackLayout& row = logo.object().Add<StackLayout>();
  row.direction = StackLayout::Direction::Right;
  row.alignment = 0.5f;
  logo.AddChild("Margin").Pin(Anchor::center, {margin, 0});
  for (const House& house : houses) AddHouse(logo, house, logo.object().childCount() % 2 == 0);
  logo.AddChild("Margin").Pin(Anchor::center, {margin, 0});
  return logo;
}

void PaintLogo(RectTransform& logo) {
  int child = 1;
  for (const House& house : houses) logo.object().child(child++).Get<Graphic>()->SetColor(Rgb(house.paint));
}

}  // namespace Isleforge
