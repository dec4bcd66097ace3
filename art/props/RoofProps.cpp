#include "art/props/Pieces.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;
using enum Shape::Shading;

constexpr float stackTop = 78, potTop = stackTop + 26;
/// How high a roof's `Slope` site is above the top of its walls.
constexpr float slopeHeight = 92;

Shape Chimney(Paint paint, int pots) {
  const float halfLength = 8 + 9 * pots;
  Shape shape;
  shape.Box(paint, {-17, -30, -halfLength}, {17, stackTop - 8, halfLength});
  shape.Box(stone, {-21, stackTop - 9, -halfLength - 4}, {21, stackTop, halfLength + 4});
  for (int pot = 0; pot < pots; ++pot) {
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

/// A beacon on a spire. It needs open air far below and all round, so only a tall tower that stands alone gets one.
Part Beacon() {
  constexpr int sides = 8;
  constexpr float deck = 6, eave = 82, radius = 33;
  Shape shape;
  shape.Lathe(trim, float3(0), sides, {{42, -62}, {42, -12}, {58, deck - 7}, {58, deck}, {0, deck}});
  shape.Lathe(trim, float3(0), sides, {{radius + 2, deck}, {radius + 2, deck + 18}, {0, deck + 18}});
  shape.Lathe(lamp, float3(0), sides, {{radius - 2, deck}, {radius - 2, eave}});
  shape.Lathe(copper, float3(0), sides,
              {{0, eave}, {48, eave}, {48, eave + 5}, {32, eave + 17}, {22, eave + 35}, {0, eave + 48}});
  shape.Add(Finial(brass), {0, eave + 44, 0}, float3(0), float3(0.7f));
  for (int side = 0; side < sides; ++side) {
    const auto at = [side](float out, float y, int onward = 0) {
      return AngleAxis(360 * (side + onward + 0.5f) / sides, Axis::up) * float3(out, y, 0);
    };
    shape.Rod(iron, at(radius, deck), at(radius, eave), 3).Rod(iron, at(54, deck), at(54, deck + 28), 2);
    shape.Rod(iron, at(54, deck + 28), at(54, deck + 28, 1), 2.4f);
  }
  return Part("beacon")
      .Ranked(Rank::lantern, Sound::Lighthouse)
      .Stands(40, 170)
      .Fills(Layer::Path, {-230, -3.7f * blockSize, -230}, {230, 170, 230})
      .With(Part("lantern").FitsCell().Shows(shape));
}

Part Perches(const char* name) { return Part(name).Ranked(Rank::perch); }

}  // namespace

void AddRoofProps(Catalogue& catalogue) {
  catalogue.Add(
      Part("chimney")
          .Ranked(Rank::fixture, Sound::Tile)
          .Stands(24, potTop)
          .KeepsApart(Spacing::Chimneys, {-170, -230}, {110, 230}, slopeHeight)
          .ShowsOneOf({Chimney(brick, 1), Chimney(brick, 2), Chimney(wall, 1), Chimney(wall, 2), Chimney(trim, 1)}));

  catalogue.Add(Part("finial")
                    .Ranked(Rank::finial - 0.2f, Sound::Spire)
                    .Stands(16, 60)
                    .ShowsOneOf({Finial(brass), Finial(copper)}));
  catalogue.Add(Vane());
  catalogue.Add(Beacon());
  // Tells a beacon above that the ground is near.
  catalogue.Add(Part("footing").Ranked(Rank::building).Fills(Layer::Object, {-50, 0, -5}, {-40, 10, 5}));

  catalogue.Add(Perches("ridgePerches").WithPerch({-32, 0, 0}, 70).WithPerch({32, 0, 0}, -110));
  catalogue.Add(Perches("railPerches").WithPerch({29, 54, -20}, 25).WithPerch({29, 54, 36}, -40));
  catalogue.Add(Perches("perch").WithPerch(float3(0)));
}

}  // namespace Isleforge::PropArt
