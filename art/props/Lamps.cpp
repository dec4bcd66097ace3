/*
 * Builds three lamps that carry the same lantern, on a post, a wall bracket or a chain.
 * `lanternHeight` is the lantern's tip above its own origin, and sets where the boxes of the first
 * two end and how far the third hangs. All three use one kind of spacing, so they keep apart from
 * one another too.
 */
#include "art/props/Pieces.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;

constexpr float lanternHeight = 44;

Part Lamp(const char* name, float rank, float apart) {
  return Part(name).Ranked(rank, Sound::Prop).KeepsApart(Spacing::Lamps, float2(-apart), float2(apart));
}

Part StreetLamp() {
  constexpr float postTop = 142;
  Shape shape;
  shape.Lathe(iron, float3(0), 5, {{10, 0}, {8, 26}, {4, 36}, {3, postTop}}, Shape::Shading::Smooth);
  shape.Rod(iron, {0, postTop - 14, -14}, {0, postTop - 14, 14}, 2.2f).Add(Lantern(), {0, postTop, 0});
  return Lamp("streetLamp", Rank::fixture, 200).Shows(shape).Stands(16, postTop + lanternHeight);
}

Part WallLamp() {
  constexpr float out = 32, arm = 134;
  Shape shape;
  shape.Rod(iron, {-8, arm, 0}, {out + 4, arm, 0}, 2.8f).Rod(iron, {-4, arm - 28, 0}, {out - 4, arm, 0}, 2.2f);
  shape.Add(Lantern(), {out, arm, 0});
  return Lamp("wallLamp", Rank::wallLamp, 130)
      .Shows(shape)
      .Fills(Layer::InWall, {-5, arm - 20, -12}, {45, arm + lanternHeight, 12});
}

Part HangingLamp() {
  constexpr float chain = 18;
  Shape shape;
  // The lantern's tip comes to −18 and the rod runs on to −22, so the two overlap.
  shape.Rod(iron, {0, 10, 0}, {0, -chain - 4, 0}, 2).Add(Lantern(), {0, -chain - lanternHeight, 0});
  // The origin is a block above the floor, so 170 − 254 puts the spacing box round −84, level with
  // those of standing lamps.
  return Part("hangingLamp")
      .Ranked(Rank::building, Sound::Prop)
      .Shows(shape)
      .Fills(Layer::Object, {-16, -110, -16}, {16, 0, 16})
      .KeepsApart(Spacing::Lamps, float2(-140), float2(140), blockSize);
}

}  // namespace

Shape Lantern() {
  Shape shape;
  shape.Lathe(iron, float3(0), 4, {{0, -4}, {12, 4}}).Lathe(lamp, float3(0), 4, {{11, 4}, {17, 29}});
  return shape.Lathe(iron, float3(0), 4, {{0, 29}, {22, 29}, {0, lanternHeight}});
}

void AddLamps(Catalogue& catalogue) {
  for (const Part& lamp : {StreetLamp(), WallLamp(), HangingLamp()}) catalogue.Add(lamp);
}

}  // namespace Isleforge::PropArt
