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

const float3 crownCentre{0, 186, 0}, crownRadii{66, 58, 66};

Shape RoundTree(Paint crown, Paint tufts) {
  Shape shape = Trunk(130);
  shape.Rod(wood, {0, 64, 0}, {40, 125, 12}, 5).Ball(crown, crownCentre, crownRadii, 10);
  for (int i = 0; i < 5; ++i) {
    const float3 centre = AngleAxis(72 * i, Axis::up) * float3(52, 134 + i * 7 % 3 * 15, 0);
    shape.Ball(i % 2 ? tufts : crown, centre, float3(47, 39, 47) - float(i % 3) * 4, 8);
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

/// Flowers on stalks, each with a leaf, scattered over an ellipse. Butterflies visit every other one.
Part Flowers(const char* name, float chance, int count, float2 radii, const Shape& ground) {
  const auto head = [&](int i) { return Spiral(i, count, 1, 20 + i * 5 % 4 * 4) * float3(radii.x, 1, radii.y); };
  Part::Style colours;
  for (const auto& [first, second] : {std::pair(poppy, white), {butter, white}, {lilac, rose}, {white, butter}}) {
    Shape& shape = colours.emplace_back(ground);
    for (int i = 0; i < count; ++i) {
      const float3 foot = head(i) * float3(0.85f, 0, 0.85f);
      if (ground.corners.empty()) shape.Lathe(darkLeaf, foot, 3, {{6, 0}, {0, head(i).y}}, Smooth);
      shape.Bud(i % 4 ? first : second, ground.corners.empty() ? foot + float3(0, head(i).y, 0) : head(i), 7.5f);
    }
  }
  Part part(name);
  part.Ranked(Rank::Sometimes(chance), Sound::Plant).ShowsOneOf(colours);
  part.Fills(Layer::Object, {-radii.x, 0, -radii.y}, {radii.x, 40, radii.y});
  for (int i = 0; i < count; i += 2) part.WithFlower(head(i) + float3(0, 4, 0));
  return part;
}

Shape BorderLeaves() {
  Shape shape;
  for (const float z : {-30, 0, 30}) {
    shape.Lathe(darkLeaf, {0, 0, z}, 6, {{24, 0}, {21, 16}, {0, 25}}, Smooth);
  }
  return shape;
}

}  // namespace

Shape PottedPlant(Paint petals) {
  Shape shape;
  shape.Lathe(clay, float3(0), 6, {{10, 0}, {16, 24}}, Smooth).Lathe(soil, float3(0), 6, {{16, 24}, {0, 24}});
  if (petals.swatch.empty()) return shape.Rod(wood, {0, 24, 0}, {0, 44, 0}, 2.6f).Ball(petals, {0, 56, 0}, float3(19));
  return shape.Ball(darkLeaf, {0, 33, 0}, {18, 14, 18}, 5).Add(Dots(petals, {0, 33, 0}, {17, 14, 17}, 4, 7));
}

Shape StreetTree() {
  Shape shape;
  shape.Lathe(stone, float3(0), 8, {{50, 0}, {50, 16}, {40, 16}, {40, 10}})
      .Lathe(leaf, float3(0), 8, {{42, 11}, {0, 11}});
  return shape.Add(RoundTree(youngLeaf, foliage), float3(0), float3(0), float3(0.92f));
}

void AddPlants(Catalogue& catalogue) {
  const Shape broadleaf = RoundTree(youngLeaf, foliage);
  const Shape orchard = RoundTree(foliage, foliage).Add(Dots(poppy, crownCentre, crownRadii, 8, 8));
  catalogue.Add(Part("tree")
                    .Ranked(Rank::fixture, Sound::Plant)
                    .Stands(24, 200)
                    .Fills(Layer::Object, {-62, 90, -62}, {62, 240, 62})
                    .KeepsApart(Spacing::Trees, float2(-170), float2(170))
                    .ShowsOneOf({broadleaf, broadleaf, orchard,
                                 RoundTree(blossom, blossom).Add(Dots(rose, crownCentre, crownRadii, 8, 9)), Cypress()})
                    .Varies(0.15f, 180, 8));
  catalogue.Add(Part("bush")
                    .Ranked(Rank::Sometimes(0.45f), Sound::Plant)
                    .Stands(28, 50)
                    .ShowsOneOf({Bush(darkLeaf), Bush(foliage), FloweringBush(white), FloweringBush(rose)})
                    .Varies(0.25f, 180, 6));
  catalogue.Add(Flowers("border", 0.7f, 11, {17, 48}, BorderLeaves()));
  catalogue.Add(Flowers("wildFlowers", 0.35f, 6, {26, 30}, Shape()).Varies(0.2f, 180, 20));
}

}  // namespace Isleforge::PropArt
