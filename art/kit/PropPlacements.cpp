#include "art/kit/PropPlacements.h"

#include <algorithm>
#include <stdexcept>

namespace Isleforge::Kit {

void PropList::Add(std::string_view name, const Site& site, const Pose& pose) {
  const float3 along(site.facing.z, 0, -site.facing.x);
  const float3 point = site.position + along * pose.offset.x + Axis::up * pose.offset.y + site.facing * pose.offset.z;
  const int3 raw(RoundToInt(point.x), RoundToInt(point.y), RoundToInt(point.z));
  if (glm::any(glm::greaterThan(glm::abs(raw), int3(127))))
    throw std::range_error(std::string(name) + " leaves its cell");

  PropPlacement& placement = placements.emplace_back();
  placement.pos = SbyteFloat3(raw);
  placement.scale = ByteFloat3(float3(pose.scale / 2));
  // The prop placer turns a prop's +z toward its placement's −z.
  placement.SetRotation({0, std::atan2(-site.facing.x, -site.facing.z) * radToDeg + pose.yaw, 0});
  placement.corner = site.corner;
  placement.prioAdd = pose.prioAdd;
  placement.propIndex = std::ranges::find(names, name) - names.begin();
  if (placement.propIndex == names.size()) names.emplace_back(name);
}

void PlaceProps(std::span<const Site>, PropList&) {}

}  // namespace Isleforge::Kit
