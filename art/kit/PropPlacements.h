#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/kit/Site.h"
#include "modules/kit/PropPlacement.h"

namespace Isleforge::Kit {

/// Collects the props of one module.
class PropList {
 public:
  struct Pose {
    float3 offset{0};  ///< Raw units: x along the site, y up, z the way it faces. The prop must stay in the cell.
    float yaw = 0;     ///< Degrees from the way the site faces.
    float scale = 1;   ///< Below 2.
    int prioAdd = 0;
  };

  /// `names` is the library's list of prop names, which grows as new ones are used.
  explicit PropList(std::vector<std::string>& names) : names(names) {}

  /// Places the named template with its +x the way the site faces, in the colour of the site's block.
  void Add(std::string_view name, const Site& site, const Pose& pose);
  void Add(std::string_view name, const Site& site) { Add(name, site, Pose()); }

  std::vector<PropPlacement> placements;

 private:
  std::vector<std::string>& names;
};

/// Chooses the props for one module from its sites.
void PlaceProps(std::span<const Site> sites, PropList& props);

}  // namespace Isleforge::Kit
