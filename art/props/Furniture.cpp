/*
 * Builds the loose things that stand about on the ground, the centrepiece of a square, and two
 * rings that hang beyond the paving. The shape functions give bare geometry, while `Loose` and
 * `Centrepiece` add the chance of being placed and the room claimed. `AddFurniture` joins shapes
 * to parts and hands them to the catalogue, and builds a list of shapes once where two props share
 * it.
 */
#include <utility>

#include "art/props/Pieces.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;
using enum Shape::Shading;

Shape Bench(Paint paint) {
  constexpr float halfLength = 42, seat = 28;
  Shape shape;
  shape.Box(paint, {-12, seat - 5, -halfLength}, {14, seat, halfLength});
  for (const float y : {seat + 8, seat + 21}) shape.Box(paint, {-16, y, -halfLength}, {-12, y + 9, halfLength});
  for (const float z : {-halfLength + 8, halfLength - 8}) {
    shape.Rod(iron, {10, 0, z}, {10, seat - 2, z}, 3.2f).Rod(iron, {-13, 0, z}, {-18, seat + 28, z}, 3.2f);
  }
  return shape;
}

Shape Barrel() {
  Shape shape;
  shape.Lathe(wood, float3(0), 7, {{15, 0}, {19, 15}, {19, 31}, {15, 46}}, Smooth);
  // The staves swell to 19, so hoops at 19.6 stand just proud of them all round.
  for (const float y : {12, 30}) shape.Lathe(iron, float3(0), 7, {{19.6f, y}, {19.6f, y + 4}}, Smooth);
  return shape.Lathe(plank, float3(0), 7, {{15, 46}, {0, 46}});
}

Shape Crate() {
  constexpr float half = 18;
  Shape face, shape;
  face.Panel(wood, Rectangle(half - 5, 5, 2 * half - 5), half + 0.8f);
  face.Panel(plank, {{-half + 2, 6}, {-half + 6, 2}, {half - 2, 2 * half - 6}, {half - 6, 2 * half - 2}}, half + 1.6f);
  // One side is drawn and added at four quarter turns. Its layers lie 0.8 and 1.6 outside the box,
  // so that none shares a plane with it or with the other.
  for (const float turn : {0, 90, 180, 270}) shape.Add(face, float3(0), {0, turn, 0});
  return shape.Box(plank, {-half, 0, -half}, {half, 2 * half, half});
}

Part::Style Cargo() {
  // The top crate of the last stack sits at 36, the height of those below, which is twice `half`
  // in `Crate`; the two must change together.
  return {Shape().Add(Barrel(), {0, 0, -19}).Add(Barrel(), {4, 0, 20}, float3(0), float3(0.85f)),
          Shape().Add(Crate(), {0, 0, -19}, {0, 8, 0}).Add(Barrel(), {2, 0, 22}),
          Shape()
              .Add(Crate(), {0, 0, -20})
              .Add(Crate(), {2, 0, 20}, {0, -9, 0})
              .Add(Crate(), {0, 36, -4}, {0, 20, 0}, float3(0.8f))};
}

// A second pot with a plain surface paint holds a clipped ball and keeps its size; one in flower
// shrinks to three quarters.
Shape Pots(Paint first, Paint second) {
  return Shape()
      .Add(PottedPlant(first), {0, 0, -14})
      .Add(PottedPlant(second), {2, 0, 20}, {0, 70, 0}, float3(second.swatch.empty() ? 1 : 0.75f));
}

Shape CafeTable(Paint stripe) {
  constexpr int panels = 8;
  constexpr float reach = 62, rim = 112, peak = 138;
  Shape shape;
  shape.Rod(wood, float3(0), {0, peak + 6, 0}, 2.8f).Lathe(white, float3(0), 8, {{24, 38}, {24, 42}, {0, 42}});
  for (const float z : {-40, 40}) shape.Lathe(plank, {0, 0, z}, 5, {{7, 0}, {7, 20}, {12, 21}, {12, 25}, {0, 25}});
  for (int i = 0; i < panels; ++i) {
    // Neighbouring panels work out their common rim corner from the same angle, so they meet. An
    // even count of panels keeps the stripes alternating where the last joins the first.
    const auto edge = [i](int onward) {
      return AngleAxis(360.f * (i + onward) / panels, Axis::up) * float3(reach, rim, 0);
    };
    shape.Sheet(i % 2 ? white : stripe, {edge(0), edge(1), {0, peak, 0}});
  }
  return shape;
}

/// Hangs from the origin, against a wall.
Shape Ring(float radius, float thickness, Paint first, Paint second) {
  const Outline hoop = Circle(radius, -radius, 8);
  Shape shape;
  for (size_t i = 0; i < hoop.size(); ++i) {
    // Each piece runs 12% past both its corners, so that the straight rods overlap there and leave
    // no notch.
    const float2 from = hoop[i], to = hoop[(i + 1) % hoop.size()], lap = (to - from) * 0.12f;
    shape.Rod(i % 2 ? first : second, {0, from.y - lap.y, from.x - lap.x}, {0, to.y + lap.y, to.x + lap.x}, thickness,
              4);
  }
  return shape;
}

Shape Fountain() {
  Shape shape;
  shape.Lathe(stone, float3(0), 8, {{62, 0}, {62, 30}, {52, 30}, {52, 18}})
      .Lathe(sky, float3(0), 8, {{54, 21}, {0, 21}});
  shape.Lathe(stone, float3(0), 8, {{12, 20}, {8, 56}, {28, 68}, {28, 73}, {0, 73}})
      .Lathe(sky, float3(0), 8, {{23, 74}, {0, 74}});
  return shape.Lathe(copper, float3(0), 6, {{4, 74}, {4, 86}, {9, 94}, {0, 108}}, Smooth);
}

Shape Stall(Paint stripe) {
  Shape shape;
  shape.Box(wood, {-24, 0, -48}, {24, 40, 48});
  for (const float z : {-46, 46}) shape.Rod(wood, {0, 40, z}, {0, 128, z}, 3.5f, 4);
  for (const float turn : {0, 180}) shape.Add(Awning(58, 122, stripe), {6, 0, 0}, {0, turn, 0});
  float z = -30;
  // `exchange` hands over the old z and steps it on, which puts the heaps at −30, 0 and 30.
  // Centred a unit above the counter, each is nearly half sunk in it.
  for (const Paint fruit : {poppy, leaf, butter}) shape.Ball(fruit, {0, 41, std::exchange(z, z + 30)}, {20, 10, 14}, 5);
  return shape;
}

/// Gives way to any window, door or railing within a block of it, and so stands only in an open square.
Part Centrepiece() {
  constexpr float room = 200;
  return Part("centrepiece")
      .Ranked(Rank::Sometimes(0.8f), Sound::Prop)
      .Stands(60, 200)
      .Fills(Layer::Path, {-room, 0, -room}, {room, blockSize, room})
      .Fills(Layer::InWall, {-room, 100, -room}, {room, 200, room})
      .KeepsApart(Spacing::Trees, float2(-room), float2(room))
      .ShowsOneOf({Fountain(), StreetTree(), StreetTree(), Stall(poppy), Stall(navy)});
}

Part Loose(const char* name, float chance, float halfDepth, float halfLength) {
  // Claims only the lowest 36 units whatever the shape, so a parasol with its rim at 112 spreads
  // above its own box.
  return Part(name)
      .Ranked(Rank::Sometimes(chance), Sound::Prop)
      .Fills(Layer::Object, {-halfDepth, 0, -halfLength}, {halfDepth, 36, halfLength});
}

}  // namespace

void AddFurniture(Catalogue& catalogue) {
  const Part::Style benches{Bench(plank), Bench(green), Bench(white)};
  const Part::Style pots{Pots(poppy, leaf), Pots(rose, darkLeaf), Pots(butter, lilac), Pots(white, darkLeaf)};
  // The plain `auto` return drops the reference that the chain ends in, so the caller gets a copy
  // and not a reference to the temporary from `Loose`.
  const auto potGroup = [&](const char* name, float chance) {
    return Loose(name, chance, 18, 30)
        .ShowsOneOf(pots)
        .KeepsApart(Spacing::Pots, float2(-80), float2(80))
        .Varies(0.15f, 15)
        .WithFlower({0, 51, -14});
  };
  catalogue.Add(
      Loose("bench", 0.12f, 18, 44).KeepsApart(Spacing::Benches, float2(-90), float2(90)).ShowsOneOf(benches));
  catalogue.Add(Loose("terraceBench", 0.25f, 18, 44).ShowsOneOf(benches));
  catalogue.Add(Loose("cargo", 0.12f, 22, 40).ShowsOneOf(Cargo()).Varies(0.1f, 8));
  catalogue.Add(potGroup("pots", 0.28f));
  catalogue.Add(potGroup("terracePots", 0.45f));
  // Uses the spacing of trees, so a table keeps clear of trees and centrepieces as well as of
  // other tables.
  catalogue.Add(Loose("cafeTable", 0.45f, 46, 50)
                    .ShowsOneOf({CafeTable(poppy), CafeTable(sky), CafeTable(butter)})
                    .KeepsApart(Spacing::Trees, float2(-150), float2(150))
                    .Varies(0, 180));

  catalogue.Add(Centrepiece());

  // These two are placed from the paving's edge, and hang beyond it.
  catalogue.Add(
      Part("mooringRing").Ranked(Rank::Sometimes(0.16f)).Shows(Shape().Add(Ring(12, 2.8f, iron, iron), {40, -52, 0})));
  catalogue.Add(Part("lifebuoy")
                    .Ranked(Rank::Sometimes(0.1f), Sound::Prop)
                    .KeepsApart(Spacing::Buoys, float2(-400), float2(400))
                    .Shows(Shape().Add(Ring(16, 6, white, poppy), {37, 46, 0})));
}

}  // namespace Isleforge::PropArt
