/*
 * Fills in a prop's description step by step. Lengths come in raw units and are divided by
 * `blockSize` as they are stored, so callers must not scale them first. Colliders, styles, traits
 * and children pile up from call to call, while a repeated position, rank or variance replaces the
 * one before.
 */
#include "art/props/Part.h"

namespace Isleforge::PropArt {
namespace {

/// A child that asks for this ranks just below its parent.
constexpr float likeParent = 100;

Part Landing(const char* name, Role role) {
  constexpr float room = 12;
  return Part(name, role).Ranked(likeParent).Fills(Layer::Object, float3(-room), float3(room));
}

}  // namespace

Part::Part(std::string name, Role role) : description{.name = std::move(name), .role = role} {}

Part& Part::Ranked(float priority, Sound sound) {
  description.traits |= PartDescription::Node;
  description.priority = priority;
  description.sound = sound;
  return *this;
}

Part& Part::At(float3 position, float3 degrees) {
  description.position = position / blockSize;
  description.rotation = degrees;
  return *this;
}

Part& Part::ShowsOneOf(Style style) {
  styles.push_back(std::move(style));
  return *this;
}

Part& Part::Fills(Layer layer, float3 min, float3 max) {
  description.colliders.push_back({layer, {min / blockSize, max / blockSize}});
  return *this;
}

Part& Part::Stands(float radius, float height) {
  return Fills(Layer::Object, {-radius, 0, -radius}, {radius, height, radius});
}

Part& Part::KeepsApart(Spacing kind, float2 min, float2 max, float aboveFloor) {
  // Measured from the part's own origin. Kinds lie at least 14 apart and a box is 8 thick, so a
  // new kind needs a height more than 8 from the others.
  const float y = static_cast<float>(kind) - aboveFloor;
  return Fills(Layer::Door, {min.x, y - 4, min.y}, {max.x, y + 4, max.y});
}

Part& Part::Varies(float scale, float degrees, float shift) {
  description.scaleVariance = scale;
  description.rotationVariance = degrees;
  description.posVariance = float3(shift, 0, shift) / blockSize;
  return *this;
}

Part& Part::Has(Trait trait) {
  description.traits |= trait;
  return *this;
}

Part& Part::With(Part child) {
  children.push_back(std::move(child));
  return *this;
}

// A gull stands along its perch's -x and looks along its -y.
Part& Part::WithPerch(float3 position, float heading) {
  // The roll of −90 stands the perch's −x upright and turns its −y to −x; the added 180 brings
  // that gaze round to +x at a `heading` of 0.
  return With(Landing("perch", Role::Perch).At(position, {0, heading + 180, -90}));
}

Part& Part::WithFlower(float3 position) { return With(Landing("flower", Role::Flower).At(position)); }

}  // namespace Isleforge::PropArt
