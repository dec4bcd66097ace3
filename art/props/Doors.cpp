/*
 * Builds the two door props and puts them in the catalogue. `Leaf` makes the door in its surround,
 * each design lays panels over it, and `Door` joins every result to one approach, steps or a water
 * ladder. The approach meets the door at `threshold`, the height where the opening begins, so both
 * must keep using it. Here +x points out of the wall and outlines run along z.
 */
#include "art/props/Pieces.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;

constexpr float halfWidth = 32, threshold = 22, doorTop = 150;
/// In front of the plinth.
constexpr float leafOut = 11, surroundOut = 17;

Shape Leaf(const Outline& opening, Paint paint, Paint surround) {
  Shape shape;
  shape.Frame(surround, opening, 10, surroundOut, leafOut).Panel(paint, opening, leafOut);
  return shape.Panel(brass, Circle(4, 80, 5), leafOut + 2, halfWidth - 10);
}

Shape ArchedDoor(Paint paint) {
  Shape shape = Leaf(Arch(halfWidth + 3, threshold, doorTop + 14, 7), paint, stone);
  for (const float y : {48, 116}) shape.Panel(iron, Rectangle(17, y, y + 5), leafOut + 1.5f, -15);
  return shape.Panel(glass, Circle(10, 138, 8), leafOut + 1.5f);
}

Shape FanlightDoor(Paint paint) {
  Shape shape = Leaf(Arch(halfWidth, threshold, doorTop + 26, 7), paint, trim);
  // The glass starts at 142, behind the bar that covers 138 to 145, so its lower edge stays
  // hidden.
  shape.Panel(glass, Arch(halfWidth, doorTop - 8, doorTop + 26, 7), leafOut + 1.5f);
  shape.Panel(trim, Rectangle(halfWidth, doorTop - 12, doorTop - 5), leafOut + 3);
  return shape.Panel(trim, Rectangle(2, doorTop - 5, doorTop + 26), leafOut + 3);
}

Shape GlazedDoor(Paint paint) {
  Shape shape = Leaf(Rectangle(halfWidth, threshold, doorTop), paint, trim);
  for (const float z : {-11, 11}) shape.Panel(glass, Rectangle(8.5f, 98, doorTop - 12), leafOut + 1.5f, z);
  return shape;
}

/// A little pitched roof over the door.
Shape Porch() {
  constexpr float reach = 54, eave = doorTop + 8, peak = doorTop + 42;
  Shape shape;
  shape.Slab(trim, {{-reach + 8, eave}, {reach - 8, eave}, {0, peak - 5}}, 26);
  for (const float side : {-1, 1}) {
    Outline slope{{0, peak - 4}, {side * reach, eave - 4}, {side * reach, eave + 5}, {0, peak + 5}};
    // Mirroring a slope to the −z side reverses its winding, so its points are turned round to
    // keep both slopes wound alike.
    if (side < 0) std::ranges::reverse(slope);
    shape.Slab(roof, slope, 36);
  }
  return shape;
}

Shape Steps() {
  return Shape().Box(stone, {-8, 0, -44}, {32, threshold, 44}).Box(stone, {0, 0, -52}, {50, threshold / 2, 52});
}

/// A landing on the quay's coping, and a ladder down to the water.
Shape WaterStair() {
  constexpr float out = 44, bottom = -230;
  Shape shape;
  shape.Box(stone, {-8, 0, -44}, {30, threshold, 44});
  for (const float z : {-19, 19}) shape.Rod(wood, {out + 14, bottom, z}, {out - 8, 36, z}, 4.5f, 4);
  for (int rung = 0; rung < 6; ++rung) {
    // The rails lean out 22 over a drop of 266, about 2.6 for each 32 between rungs, so the rungs
    // keep to them.
    const float y = -6 - 32 * rung, x = out - 4 + 2.6f * rung;
    shape.Rod(plank, {x, y, -19}, {x, y, 19}, 3.5f);
  }
  return shape;
}

Part Door(const char* name, float rank, const Shape& approach, float2 apart) {
  Part door(name, Role::Window);
  door.Ranked(rank, Sound::Prop)
      .Has(Trait::FitsWall)
      .Fills(Layer::InWall, {-10, 0, -45}, {20, 175, 45})
      .KeepsApart(Spacing::Doors, -apart, {10, apart.y});
  Part::Style style;
  for (const Paint paint : {green, navy, wine, wood}) {
    // Each shape is a copy, so the approach can be added to it. Four paints by three designs make
    // twelve shapes in a single style.
    for (Shape shape : {ArchedDoor(paint), FanlightDoor(paint), GlazedDoor(paint).Add(Porch())}) {
      style.push_back(shape.Add(approach));
    }
  }
  return door.ShowsOneOf(style);
}

}  // namespace

void AddDoors(Catalogue& catalogue) {
  catalogue.Add(Door("door", Rank::door, Steps(), {40, 160}).Fills(Layer::Object, {0, 0, -34}, {70, 150, 34}));
  catalogue.Add(Door("waterDoor", Rank::waterDoor, WaterStair(), {270, 330}));
}

}  // namespace Isleforge::PropArt
