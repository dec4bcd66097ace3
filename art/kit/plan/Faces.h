#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "art/kit/plan/CellPlan.h"
#include "modules/kit/SideProfile.h"

namespace Isleforge::Kit {

/// All that the two cells at a face both know about it, and so all that their geometry may depend on there.
struct FaceReading {
  uint32_t shape = 0;   ///< Which corners are filled, and the choices that show. The face's id stands for this.
  uint32_t colors = 0;  ///< What the corners that show are made of, and which of them are alike.

  uint64_t key() const { return uint64_t{shape} << 32 | colors; }
};

/// A face of the plan as it stands in the given orientation; `reversed` reads a side as the next cell does.
FaceReading ReadFace(const CellPlan& plan, int orientation, int face, bool reversed = false);

/// Numbers the faces and the side profiles as they turn up.
class ProfileTable {
 public:
  ProfileTable();

  SideProfile ProfileOf(const CellPlan& plan, int orientation);
  uint16_t IndexOf(const SideProfile& profile);
  /// What a side at sea level shows to the open water.
  uint16_t OpenWaterId();

  std::vector<SideProfile> profiles;

 private:
  uint16_t IdOf(FaceReading reading);

  std::unordered_map<uint32_t, uint16_t> ids;
  std::map<SideProfile, uint16_t> indexes;
};

}  // namespace Isleforge::Kit
