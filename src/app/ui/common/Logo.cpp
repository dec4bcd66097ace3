#include "app/ui/common/Logo.h"

#include "app/ui/common/Widgets.h"
#include "ui/overlays/LoadingUi.h"

namespace Isleforge {
namespace {

struct House {
  std::string_view letter;
  float height;
  std::string_view roof;
  uint32_t paint;
};

constexpr House houses[] = {
    {"Q", 106, "roof-spire", 0xD87E6D}, {"u", 68, "roof-hip", 0xE5AB68},   {"a", 82, "roof-gable", 0xE6CD78},
    {"y", 66, "roof-steep", 0xA4BE7A},  {"s", 90, "roof-gable", 0x76B7A4}, {"m", 68, "roof-hip", 0x77ADC8},
    {"i", 100, "roof-dome", 0x969BCC},  {"t", 74, "roof-gable", 0xC293BD}, {"h", 88, "roof-steep", 0xDE929E},
};

constexpr float houseWidth = 62;
constexpr float margin = 52;
constexpr float groundLevel = 44;
constexpr float lane = 4;
constexpr float rowWidth = std::size(houses) * (houseWidth + lane) - lane;
constexpr Color roofColors[] = {Rgb(0xC27A5E), Rgb(0x9E5F52)};
constexpr Color windowColor = Rgb(0xFFD98A);
constexpr Color quayColor = Rgb(0x8C8D88);
constexpr Color waveColor = Rgb(0x4E8794);
constexpr float tallHouse = 84;

/// The loading screen lights a wall by switching its red, green and blue on and off. This shows each of those eight
/// harsh colours as one of the town's paints: from a house at dusk, with none on, to a whitewashed one.
class Limewash : public Component, public IMeshEffect {
 public:
  void ModifyMesh(UiMesh& mesh) override {
    constexpr Color paints[2][2][2] = {{{Rgb(0x4F6B7C), Rgb(0x7FA8D6)}, {Rgb(0xA4BE7A), Rgb(0x76B7A4)}},
                                       {{Rgb(0xE08570), Rgb(0xC293BD)}, {Rgb(0xE9C971), Rgb(0xF3E9D2)}}};
    for (UiVertex& vertex : mesh.vertices) {
      const float3 on = (float3(vertex.color) - LoadingUi::dark) / (LoadingUi::lit - LoadingUi::dark);
      const auto byBlue = [&](int red, int green) { return Lerp(paints[red][green][0], paints[red][green][1], on.b); };
      const auto byGreen = [&](int red) { return Lerp(byBlue(red, 0), byBlue(red, 1), on.g); };
      vertex.color = Lerp(byGreen(0), byGreen(1), on.r);
    }
  }
};

void AddWindow(RectTransform& wall) {
  RectTransform& frame = wall.AddChild("Window").Pin(Anchor::top, {14, 16}, {0, -7});
  MakeRounded(frame, Theme::ink, 2.5f);
  for (const float2& corner : {Anchor::topLeft, Anchor::topRight, Anchor::bottomLeft, Anchor::bottomRight}) {
    MakeRounded(frame.AddChild("Pane").Pin(corner, {4, 5}, 2.f - 4.f * corner), windowColor, 1);
  }
}

void AddHouse(RectTransform& logo, const House& house) {
  const bool even = logo.object().childCount() % 2 == 0;
  RectTransform& wall = logo.AddChild(std::string(house.letter));
  wall.Pin(Anchor::bottom, {houseWidth, house.height}, {0, groundLevel});
  wall.object().Add<Graphic>().SetColor(Rgb(house.paint));
  AddText(wall, house.letter, {.size = 50, .alignment = Anchor::center}, Theme::night)
      .rectTransform()
      .Pin(Anchor::bottom, {houseWidth, 68}, {0, 1});
  if (house.height >= tallHouse) AddWindow(wall);

  // Of a roof icon's 26 units, the walls take 20, and 3 lie below their top.
  const float unit = houseWidth / 20;
  RectTransform& roof = AddIcon(wall, house.roof, 26 * unit, roofColors[even]).rectTransform();
  roof.SetAnchors(Anchor::top, Anchor::top).SetPivot(Anchor::bottom).SetAnchoredPosition({0, -3 * unit});
  AddIcon(wall, "wave", 44, waveColor).rectTransform().Pin(Anchor::bottom, float2(44), {0, even ? -60 : -50});
}

}  // namespace

RectTransform& AddPaintedLogo(RectTransform& parent) {
  RectTransform& logo = parent.AddChild("Logo").Pin(Anchor::center, {rowWidth + 2 * (margin + lane), logoHeight});
  StackLayout& row = logo.object().Add<StackLayout>();
  row.direction = StackLayout::Direction::Right;
  row.alignment = 0.5f;
  row.spacing = lane;

  RectTransform& start = logo.AddChild("Margin").Pin(Anchor::bottom, {margin, groundLevel});
  constexpr float overhang = 14;
  RectTransform& quay =
      start.AddChild("Quay").Pin(Anchor::topLeft, {rowWidth + 2 * overhang, 12}, {margin + lane - overhang, 0});
  MakeRounded(quay, quayColor, 5);
  for (const House& house : houses) AddHouse(logo, house);
  logo.AddChild("Margin").Pin(Anchor::center, {margin, 0});
  return logo;
}

RectTransform& AddLoadingLogo(RectTransform& parent) {
  RectTransform& logo = AddPaintedLogo(parent);
  for (const House& house : houses) logo.object().FindByName(house.letter)->Add<Limewash>();
  return logo;
}

}  // namespace Isleforge
