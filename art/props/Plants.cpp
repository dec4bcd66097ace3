/*
 * Builds trees, bushes, flower beds and potted plants, and adds the props made from them to the
 * catalogue. `Spiral` spreads points evenly over a disc, and the dots on a ball, the tufts of a
 * crown, the flames of a cypress and the flowers of a bed are all placed from it. Sizes and
 * colours vary by index and not by chance, so a shape comes out the same each time.
 */
#include <optional>

#include "art/props/Pieces.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;
using enum Shape::Shading;

/// The points of a sunflower's head, which lie evenly at any count.
float3 Spiral(int index, int count, float radius, float y) {
  constexpr float goldenAngle = 137.5f;
  // The square root gives every point an equal share of the disc. The half keeps point 0 off the
  // centre, so that callers can normalise it, and the last point inside `radius`.
  return AngleAxis(goldenAngle * index, Axis::up) * float3(radius * std::sqrt((index + 0.5f) / count), y, 0);
}

/// Dots the top of a ball with flowers or fruit.
Shape Dots(Paint paint, float3 centre, float3 radii, int count, float size) {
  Shape shape;
  for (int i = 0; i < count; ++i) {
    float3 point = Spiral(i, count, 0.97f, 0);
    // Lifts the point from the disc onto the unit sphere. The 0.97 keeps the root's argument above
    // zero: with seven dots the last lies 0.93 out and 0.36 up.
    point.y = std::sqrt(1 - SqrLength(point));
    shape.Bud(paint, centre + point * radii, size);
  }
  return shape;
}

Shape Trunk(float height) { return Shape().Lathe(wood, float3(0), 5, {{15, 0}, {9, 16}, {7, height}}, Smooth); }

/// The leaves of one kind of tree, from the shaded skirt of its crown to the sunny top, and what grows among them.
struct Leaves {
  Paint skirt, middle, top;
  std::optional<Paint> fruit;
};

/// A forked trunk under a cloud of leafy tufts.
Shape LeafyTree(const Leaves& leaves) {
  constexpr int tufts = 19;
  constexpr float3 centre{0, 158, 0}, radii{66, 62, 66};
  Shape shape = Trunk(120);
  for (int i = 0; i < 3; ++i)
    shape.Rod(wood, {0, 58 + 12 * i, 0}, AngleAxis(120 * i, Axis::up) * float3(46, 138, 0), 5);
  // This ball hides the trunk's top at 120 and the ends of the boughs, and fills the gaps behind
  // the tufts.
  shape.Ball(leaves.skirt, centre, radii * float3(0.9f, 0.7f, 0.9f));
  for (int i = 0; i < tufts; ++i) {
    const float rise = 1 - 1.4f * i / tufts;
    const float3 outward = glm::normalize(Spiral(i, tufts, 1, 0)) * std::sqrt(1 - rise * rise) + Axis::up * rise;
    const float3 place = centre + outward * radii * (1 - 0.07f * (i * 2 % 3));
    const float3 size = float3(1, 0.74f, 1) * (25.f + i * 3 % 4 * 3.5f);
    // Shifting odd and even tufts apart blurs the border between colours: tuft 9, with a rise of
    // 0.34, gets `top`, while tuft 6, at 0.56, gets `middle`.
    const float sunny = rise + (i % 2 ? 0.18f : -0.18f);
    shape.Ball(sunny > 0.5f ? leaves.top : sunny > -0.25f ? leaves.middle : leaves.skirt, place, size, 7);
    if (leaves.fruit) shape.Bud(*leaves.fruit, place + glm::normalize(outward + Axis::up * 0.4f) * size, 7);
  }
  return shape;
}

constexpr Leaves broadleaf{darkLeaf, foliage, youngLeaf, {}}, orchard{darkLeaf, foliage, foliage, poppy};
constexpr Leaves cherry{rose, blossom, blossom, white};

/// Flames of dark leaf, each growing out of the one below.
Shape Cypress() {
  constexpr int flames = 7;
  Shape shape = Trunk(50);
  for (int i = 0; i < flames; ++i) {
    const float radius = 31.f - 2.4f * i;
    // The step inward suits seven flames: the last stands 0.6 from the axis, and an eighth would
    // come out at −1.8, on the far side.
    const float3 foot = glm::normalize(Spiral(i, flames, 1, 0)) * (15.f - 2.4f * i) + Axis::up * (26.f + 20 * i);
    shape.Lathe(darkLeaf, foot, 6, {{0, 0}, {radius * 0.8f, 14}, {radius, 40}, {radius * 0.6f, 76}, {0, 104}}, Smooth);
  }
  return shape;
}

Shape Bush(Paint paint) {
  return Shape().Ball(paint, {0, 22, -6}, {30, 30, 30}, 7).Ball(paint, {10, 14, 20}, {21, 21, 21});
}

// The dots repeat the centre and radii of the larger ball in `Bush`, and must follow it if it
// changes.
Shape FloweringBush(Paint petals) { return Bush(darkLeaf).Add(Dots(petals, {0, 22, -6}, float3(30), 7, 7)); }

/// Flowers on stalks, each with a leaf, scattered over an ellipse. Butterflies visit every other one.
Part Flowers(const char* name, float chance, int count, float2 radii, const Shape& ground) {
  const auto head = [&](int i) { return Spiral(i, count, 1, 20 + i * 5 % 4 * 4) * float3(radii.x, 1, radii.y); };
  Part::Style colours;
  for (const auto& [first, second] : {std::pair(poppy, white), {butter, white}, {lilac, rose}, {white, butter}}) {
    Shape& shape = colours.emplace_back(ground);
    for (int i = 0; i < count; ++i) {
      const float3 foot = head(i) * float3(0.85f, 0, 0.85f);
      // An empty ground means that each flower needs a leaf of its own, with the head straight
      // above its foot. Over a ground of leaves the heads spread to the full ellipse.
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
  // A paint with no swatch is a surface of the atlas, taken here as a leaf, so the plant becomes a
  // clipped ball without petals.
  if (petals.swatch.empty()) return shape.Rod(wood, {0, 24, 0}, {0, 44, 0}, 2.6f).Ball(petals, {0, 56, 0}, float3(19));
  return shape.Ball(darkLeaf, {0, 33, 0}, {18, 14, 18}, 5).Add(Dots(petals, {0, 33, 0}, {17, 14, 17}, 4, 7));
}

Shape StreetTree() {
  Shape shape;
  shape.Lathe(stone, float3(0), 8, {{50, 0}, {50, 16}, {40, 16}, {40, 10}})
      .Lathe(leaf, float3(0), 8, {{42, 11}, {0, 11}});
  return shape.Add(LeafyTree(broadleaf), float3(0), float3(0), float3(0.92f));
}

void AddPlants(Catalogue& catalogue) {
  // Trunk and crown claim separate boxes, which leaves room under the crown for things lower than
  // 90 that stand clear of the trunk's 24.
  catalogue.Add(
      Part("tree")
          .Ranked(Rank::fixture, Sound::Plant)
          .Stands(24, 200)
          .Fills(Layer::Object, {-62, 90, -62}, {62, 240, 62})
          .KeepsApart(Spacing::Trees, float2(-170), float2(170))
          .ShowsOneOf({LeafyTree(broadleaf), LeafyTree(broadleaf), LeafyTree(orchard), LeafyTree(cherry), Cypress()})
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
