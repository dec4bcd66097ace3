#include "art/props/Pieces.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;
using enum Shape::Shading;

/// The points of a sunflower's head, which lie evenly at any count.
float3 Spiral(int index, int count, float radius, float y) {
  constexpr float goldenAngle = 137.5f;
  return AngleAxis(goldenAngle * index, Axis::up) * float3(radius * std::sqrt((index + 0.5f) / count), y, 0);
}

/// Dots the top of a ball with flowers or fruit.
Shape Dots(Paint paint, float3 centre, float3 radii, int count, float size) {
  Shape shape;
  for (int i = 0; i < count; ++i) {
    float3 point = Spiral(i, count, 0.97f, 0);
    point.y = std::sqrt(1 - SqrLength(point));
    shape.Bud(paint, centre + point * radii, size);
  }
  return shape;
}

Shape Trunk(float height) { return Shape().Lathe(wood, float3(0), 5, {{15, 0}, {9, 16}, {7, height}}, Smooth); }

Shape RoundTree(Paint crown, Paint tufts) {
  Shape shape = Trunk(130);
  shape.Rod(wood, {0, 70, 0}, {34, 125, 10}, 5).Ball(crown, {0, 180, 0}, {58, 54, 58}, 8);
  for (int i = 0; i < 5; ++i) {
    const float3 centre = AngleAxis(72 * i, Axis::up) * float3(44, 134 + i * 7 % 3 * 13, 0);
    shape.Ball(i % 2 ? tufts : crown, centre, float3(40, 35, 40) - float(i % 3) * 3, 7);
  }
  return shape;
}

Shape Cypress() {
  return Trunk(50).Lathe(darkLeaf, float3(0), 8, {{0, 28}, {28, 40}, {39, 80}, {34, 140}, {18, 200}, {0, 238}}, Smooth);
}

Shape Bush(Paint paint) {
  return Shape().Ball(paint, {0, 22, -6}, {30, 30, 30}, 7).Ball(paint, {10, 14, 20}, {21, 21, 21});
}

Shape FloweringBush(Paint petals) { return Bush(darkLeaf).Add(Dots(petals, {0, 22, -6}, float3(30), 7, 7)); }

constexpr int bedFlowers = 7;
float3 BedFlower(int index) { return Spiral(index, bedFlowers, 33, 34 - index * 2 + index % 2 * 5); }

Shape FlowerBed(Paint first, Paint second) {
  Shape shape;
  shape.Lathe(darkLeaf, float3(0), 7, {{37, 0}, {28, 12}, {0, 19}}, Smooth);
  for (int i = 0; i < bedFlowers; ++i) {
    const float3 head = BedFlower(i);
    shape.Rod(darkLeaf, head * float3(0.8f, 0, 0.8f), head, 1.8f).Bud(i % 3 ? first : second, head, 9);
  }
  return shape;
}

Part FlowerBeds() {
  Part beds("flowerBed");
  beds.Ranked(Rank::Sometimes(0.6f), Sound::Plant).Stands(28, 40).Varies(0.15f, 180, 8);
  beds.ShowsOneOf({FlowerBed(poppy, white), FlowerBed(butter, white), FlowerBed(lilac, rose), FlowerBed(rose, butter)});
  for (int i = 0; i < bedFlowers; ++i) beds.WithFlower(BedFlower(i) + float3(0, 5, 0));
  return beds;
}

}  // namespace

Shape PottedPlant(Paint petals) {
  Shape shape;
  shape.Lathe(clay, float3(0), 6, {{10, 0}, {16, 24}}, Smooth).Lathe(soil, float3(0), 6, {{16, 24}, {0, 24}});
  if (petals.swatch.empty()) return shape.Rod(wood, {0, 24, 0}, {0, 44, 0}, 2.6f).Ball(petals, {0, 56, 0}, float3(19));
  return shape.Ball(darkLeaf, {0, 33, 0}, {18, 14, 18}, 5).Add(Dots(petals, {0, 33, 0}, {17, 14, 17}, 4, 7));
}

void AddPlants(Catalogue& catalogue) {
  const Shape broadleaf = RoundTree(darkLeaf, leaf);
  const Shape orchard = RoundTree(leaf, leaf).Add(Dots(poppy, {0, 180, 0}, {58, 54, 58}, 8, 7));
  catalogue.Add(Part("tree")
                    .Ranked(Rank::fixture, Sound::Plant)
                    .Stands(24, 200)
                    .KeepsApart(Spacing::Trees, float2(-190), float2(190))
                    .ShowsOneOf({broadleaf, broadleaf, orchard, RoundTree(blossom, rose), Cypress()})
                    .Varies(0.15f, 180, 8));
  catalogue.Add(Part("bush")
                    .Ranked(Rank::Sometimes(0.55f), Sound::Plant)
                    .Stands(28, 50)
                    .ShowsOneOf({Bush(darkLeaf), Bush(leaf), FloweringBush(white), FloweringBush(rose)})
                    .Varies(0.25f, 180, 6));
  catalogue.Add(FlowerBeds());
}

}  // namespace Isleforge::PropArt
