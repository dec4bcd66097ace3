#include "art/props/Part.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;

/// A garment is flat pieces, each an outline that hangs from y = 0.
struct Garment {
  Paint paint;
  std::vector<Outline> pieces;
};

Garment Towel(Paint paint, float halfWidth, float drop) { return {paint, {Rectangle(halfWidth, -drop, 0)}}; }

Garment Shirt(Paint paint) {
  return {paint,
          {Rectangle(14, -44, 0),
           {{14, 0}, {14, -15}, {21, -21}, {27, -11}},
           {{-14, 0}, {-14, -15}, {-21, -21}, {-27, -11}}}};
}

Garment Trousers(Paint paint) {
  return {paint,
          {{{0, 0}, {0, -18}, {4, -58}, {17, -58}, {14, 0}}, {{0, 0}, {0, -18}, {-4, -58}, {-17, -58}, {-14, 0}}}};
}

Garment Dress(Paint paint) {
  return {paint, {{{-11, 0}, {-8, -19}, {8, -19}, {11, 0}}, {{-8, -19}, {-21, -58}, {21, -58}, {8, -19}}}};
}

Garment Sock(Paint paint) {
  return {paint, {Rectangle(4.5f, -20, 0), {{-4.5f, -20}, {-3, -29}, {12, -29}, {12, -22}, {4.5f, -20}}}};
}

float SagAt(float z) {
  constexpr float sag = 20;
  const float fromMiddle = 2 * z / blockSize;
  return sag * (fromMiddle * fromMiddle - 1);
}

/// A line one block long, and what is pegged at each place along it.
Shape WashingLine(const std::vector<std::pair<float, Garment>>& pegged) {
  constexpr int spans = 6;
  Shape shape;
  for (int i = 0; i < spans; ++i) {
    const float from = blockSize * (float(i) / spans - 0.5f), to = from + blockSize / spans;
    shape.Rod(rope, {0, SagAt(from), from}, {0, SagAt(to), to}, 1.7f);
  }
  for (const auto& [place, garment] : pegged) {
    const float billow = 0.22f * std::sin(place * 0.05f + 1);
    for (const Outline& piece : garment.pieces) {
      std::vector<float3> points;
      for (const float2& point : piece)
        points.emplace_back(point.y * billow, point.y + SagAt(place + point.x), place + point.x);
      shape.Sheet(garment.paint, points);
    }
  }
  return shape;
}

std::vector<Shape> Washing() {
  return {
      WashingLine({{-56, Shirt(white)}, {-2, Trousers(navy)}, {52, Shirt(poppy)}}),
      WashingLine({{-40, Towel(white, 32, 66)}, {22, Towel(paleWall, 22, 52)}, {66, Towel(white, 13, 34)}}),
      WashingLine({{-62, Sock(poppy)}, {-42, Sock(poppy)}, {0, Dress(butter)}, {54, Shirt(sky)}}),
      WashingLine({{-58, Dress(rose)}, {-8, Towel(white, 18, 46)}, {30, Sock(navy)}, {62, Trousers(white)}}),
  };
}

/// An anchor's x points into its wall, so it is placed turned about. It looks for partners as far as `search`: ahead,
/// and to either side.
Part Anchor(const char* name, const char* wire, float chance, float2 search) {
  constexpr float height = 210, hookOut = 6;
  Part anchor(name, Role::Anchor);
  anchor.description.wire = wire;
  const Shape hook = Shape().Rod(iron, {hookOut + 8, 0, 0}, float3(0), 2.6f).Ball(iron, float3(0), float3(4.5f), 3);
  return anchor.Ranked(Rank::Sometimes(chance))
      .Fills(Layer::Anchor, {-search.x, height - 10, -search.y}, {0, height + 10, search.y})
      .Fills(Layer::InWall, {-10, height - 4, -4}, {0, height + 4, 4})
      .With(Part("hook", Role::Hook).Ranked(0).At({-hookOut, height, 0}).Shows(hook));
}

/// Wires that would cross keep clear of each other by a box at their middles.
Part Wire(const char* name, Role role, const Shape& standIn) {
  return Part(name, role)
      .Ranked(0, Sound::ItalianWire)
      .Shows(standIn)
      .Fills(Layer::Object, {-25, -60, -50}, {25, 0, 50});
}

}  // namespace

void AddWires(Catalogue& catalogue) {
  catalogue.washing = Washing();
  // A wire gets its true mesh when it is strung.
  const Shape bareLine = WashingLine({});
  catalogue.Add(Wire("bunting", Role::Bunting, bareLine));
  catalogue.Add(Wire("washing", Role::Washing, bareLine));
  catalogue.Add(Anchor("buntingAnchor", "bunting", 0.6f, {300, 150}));
  catalogue.Add(Anchor("washingAnchor", "washing", 0.62f, {200, 70}));
}

}  // namespace Isleforge::PropArt
