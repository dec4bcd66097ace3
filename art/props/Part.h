#pragma once

#include "art/props/Shape.h"
#include "dressing/props/library/PropKit.h"

namespace Isleforge::PropArt {

using Role = PartDescription::Role;
using Layer = PropCollider::Layer;
using Trait = PartDescription::Trait;
using Sound = ManySoundsManager::SoundType;

inline constexpr float blockSize = 254;

/// Who wins where two props want the same room. Each instance draws its priority from the band above its rank.
namespace Rank {

/// Below every other rank, and placed only with the given probability.
constexpr float Sometimes(float chance) { return chance - 1; }

inline constexpr float wallLamp = 0;
inline constexpr float finial = 1, window = 1;
inline constexpr float waterDoor = 2;
inline constexpr float perch = 3;
inline constexpr float fixture = 4;  ///< Chimneys, lamps and trees.
inline constexpr float door = 5;
inline constexpr float building = 6;  ///< Unseen boxes that stand for the architecture.

}  // namespace Rank

/// Props of one kind keep their distance by thin boxes on the `Door` layer. Each kind has its own height above the
/// floor, so that it meets no other.
enum class Spacing { Pots = 6, Doors = 20, Buoys = 35, Trees = 50, Benches = 65, Chimneys = 80, Lamps = 170 };

/// A prop or a part of one in the making, in raw units. Every call returns the part, so that they chain.
class Part {
 public:
  using Style = std::vector<Shape>;

  explicit Part(std::string name, Role role = Role::Plain);

  /// Makes it a node: it shows and hides by itself. A prop's root must be one.
  Part& Ranked(float priority, Sound sound = Sound::None);
  Part& At(float3 position, float3 degrees = float3(0));
  Part& Shows(Shape shape) { return ShowsOneOf({std::move(shape)}); }
  /// Adds a style: a house keeps to one, and each of its props takes any of that style's shapes.
  Part& ShowsOneOf(Style style);
  Part& Fills(Layer layer, float3 min, float3 max);
  /// An `Object` box round its upright axis.
  Part& Stands(float radius, float height);
  /// `min` and `max` are x and z; `aboveFloor` is the height of the part's own origin.
  Part& KeepsApart(Spacing kind, float2 min, float2 max, float aboveFloor = 0);
  /// `scale` is in doublings.
  Part& Varies(float scale, float degrees, float shift = 0);
  Part& Has(Trait trait);
  Part& With(Part child);
  /// A place for a gull, which looks `heading` degrees from the way the prop faces.
  Part& WithPerch(float3 position, float heading = 0);
  /// A place for a butterfly.
  Part& WithFlower(float3 position);

  PartDescription description;
  std::vector<Style> styles;
  std::vector<Part> children;
};

/// Everything that goes into the kit.
struct Catalogue {
  void Add(Part prop) { props.push_back(std::move(prop)); }

  std::vector<Part> props;
  std::vector<Shape> washing;
};

void AddWindows(Catalogue& catalogue);
void AddDoors(Catalogue& catalogue);
void AddRoofProps(Catalogue& catalogue);
void AddLamps(Catalogue& catalogue);
void AddFurniture(Catalogue& catalogue);
void AddPlants(Catalogue& catalogue);
void AddWires(Catalogue& catalogue);
void AddPropellers(Catalogue& catalogue);

}  // namespace Isleforge::PropArt
