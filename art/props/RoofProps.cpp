/*
 * Models what stands on roofs and adds it to the catalogue: chimneys, finials, a weather vane, a
 * lighthouse lantern and parts that just carry perches. Small builders return a `Shape` about its
 * own origin, and larger pieces reuse them, such as `Socket` under `Finial` and `Finial` on top of
 * `Beacon`. Pieces overlap where they join, because rods and many lathes have open ends.
 */
#include "art/props/Pieces.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;
using enum Shape::Shading;

constexpr float stackTop = 78, potTop = stackTop + 26;
/// How high a roof's `Slope` site is above the top of its walls.
constexpr float slopeHeight = 92;

Shape Chimney(Paint paint, int pots) {
  // One pot gives 17, as deep as the stack is wide; two give 26, which leaves room for pots 24
  // apart.
  const float halfLength = 8 + 9 * pots;
  Shape shape;
  shape.Box(paint, {-17, -30, -halfLength}, {17, stackTop - 8, halfLength});
  // With four sides, a radius of 1.41 reaches almost 1 along x and z, so the scale below is the
  // cap's half size. Its open lower edge, at 1.1, comes to about 0.78 of that and so lies hidden
  // inside the stack.
  const Shape cap = Shape().Lathe(stone, float3(0), 4, {{1.1f, -13}, {1.41f, -7}, {1.41f, 0}, {0, 0}});
  shape.Add(cap, {0, stackTop, 0}, float3(0), {21, 1, halfLength + 4});
  for (int pot = 0; pot < pots; ++pot) {
    // Centres the row: one pot is at 0, two are at -12 and 12.
    const float3 foot(0, 0, (pot - (pots - 1) / 2.f) * 24);
    shape.Lathe(clay, foot, 6, {{10, stackTop}, {8, potTop}}, Smooth).Lathe(iron, foot, 6, {{8, potTop}, {0, potTop}});
  }
  return shape;
}

Shape Socket(Paint paint) { return Shape().Lathe(paint, float3(0), 6, {{17, -14}, {6, 6}, {3, 20}}, Smooth); }

Shape Finial(Paint paint) {
  return Socket(paint).Ball(paint, {0, 24, 0}, float3(10)).Lathe(paint, float3(0), 4, {{3.5f, 30}, {0, 66}});
}

Shape Arrow() {
  Shape shape;
  shape.Rod(brass, {-26, 0, 0}, {24, 0, 0}, 2.4f).Sheet(brass, {{20, -8, 0}, {38, 0, 0}, {20, 8, 0}});
  return shape.Sheet(brass, {{-14, 0, 0}, {-24, 10, 0}, {-38, 10, 0}, {-30, 0, 0}})
      .Sheet(brass, {{-14, 0, 0}, {-24, -10, 0}, {-38, -10, 0}, {-30, 0, 0}});
}

Shape Fish() {
  Shape shape;
  shape.Ball(brass, {6, 0, 0}, {26, 11, 4});
  return shape.Sheet(brass, {{-15, 0, 0}, {-34, 12, 0}, {-34, -12, 0}})
      .Sheet(brass, {{12, 8, 0}, {-2, 18, 0}, {-6, 6, 0}});
}

Shape Pennant() {
  return Shape()
      .Sheet(poppy, {{0, 12, 0}, {0, -12, 0}, {-26, -6, 5}, {-26, 8, 5}})
      .Sheet(poppy, {{-26, -6, 5}, {-26, 8, 5}, {-56, -1, -3}});
}

Part Vane() {
  Shape compass;
  compass.Rod(iron, {-20, 0, 0}, {20, 0, 0}, 2)
      .Rod(iron, {0, 0, -20}, {0, 0, 20}, 2)
      .Ball(brass, {0, -18, 0}, float3(8));
  return Part("vane", Role::Vane)
      .Ranked(Rank::finial, Sound::Spire)
      .Stands(16, 90)
      .Shows(Socket(iron).Rod(iron, {0, 16, 0}, {0, 98, 0}, 2.6f))
      .With(Part("compass").At({0, 48, 0}).Shows(compass))
      .With(Part("rotator").At({0, 80, 0}).ShowsOneOf({Arrow(), Fish(), Pennant()}));
}

/// The masthead light of a lighthouse.
Part Beacon() {
  Shape shape;
  shape.Lathe(copper, float3(0), 8, {{26, -34}, {15, -4}, {24, 6}, {24, 11}, {0, 11}});
  shape.Lathe(lamp, float3(0), 8, {{17, 11}, {17, 48}});
  // Starting at radius 0 makes the first ring an underside that faces down; `Lathe` makes an
  // upward lid only where a level step ends at radius 0.
  shape.Lathe(copper, float3(0), 8, {{0, 48}, {29, 48}, {18, 58}, {12, 70}, {0, 78}});
  for (const float turn : {45, 135, 225, 315}) {
    shape.Add(Shape().Rod(iron, {18, 11, 0}, {18, 48, 0}, 2.6f), float3(0), {0, turn, 0});
  }
  // Starts low enough, at about y = 67, for the socket's open foot to be inside the copper roof.
  shape.Add(Finial(brass), {0, 76, 0}, float3(0), float3(0.65f));
  return Part("beacon").Ranked(Rank::finial, Sound::Lighthouse).With(Part("light").Has(Trait::FitsCell).Shows(shape));
}

Part Perches(const char* name) { return Part(name).Ranked(Rank::perch); }

}  // namespace

void AddRoofProps(Catalogue& catalogue) {
  // Every variant ends at `potTop`, so one height serves all five.
  catalogue.Add(
      Part("chimney")
          .Ranked(Rank::fixture, Sound::Tile)
          .Stands(24, potTop)
          .KeepsApart(Spacing::Chimneys, {-170, -210}, {110, 210}, slopeHeight)
          .ShowsOneOf({Chimney(brick, 1), Chimney(brick, 2), Chimney(wall, 1), Chimney(wall, 2), Chimney(trim, 1)}));

  catalogue.Add(Part("finial")
                    .Ranked(Rank::finial - 0.3f, Sound::Spire)
                    .Stands(16, 60)
                    .ShowsOneOf({Finial(brass), Finial(copper)}));
  catalogue.Add(Vane());
  catalogue.Add(Beacon());

  catalogue.Add(
      Perches("ridgePerches").WithPerch({-42, 0, 0}, 80).WithPerch(float3(0), 95).WithPerch({42, 0, 0}, -100));
  catalogue.Add(Perches("railPerch").WithPerch({29, 54, -12}, 25));
  catalogue.Add(Perches("singlePerch").WithPerch(float3(0)));
}

}  // namespace Isleforge::PropArt
