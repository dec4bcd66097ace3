#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/Isleforge.h"

namespace Isleforge {

/// A town: the body of its file, and the record in which the world's parts hand it to one another.
class SaveData {
 public:
  /// Pitch, yaw and zoom, each × 255.
  struct Cam {
    uint8_t x = 0, y = 0, z = 0;
    bool operator==(const Cam&) const = default;
  };

  /// Height and azimuth, each × 255.
  struct Sun {
    uint8_t h = 127, r = 127;
    bool operator==(const Sun&) const = default;
  };

  /// A corner: its hex position and how many entries of `voxels` are its own.
  struct C {
    int32_t x = 0, y = 0, count = 0;
    bool operator==(const C&) const = default;
  };

  /// A voxel: type and height.
  struct V {
    uint8_t t = 0, h = 0;
    bool operator==(const V&) const = default;
  };

  /// Empties the town and centres camera and sun. The text, the time and the thumbnail stay.
  void Clear() {
    cam = {127, 0, 127};
    sun = {};
    corners.clear();
    voxels.clear();
  }

  void ReadNonImageDataFrom(const SaveData& other) {
    cam = other.cam;
    sun = other.sun;
    corners = other.corners;
    voxels = other.voxels;
  }

  /// The town and its thumbnail. The text and the time stay.
  void CopyFrom(const SaveData& other) {
    ReadNonImageDataFrom(other);
    bigJpg = other.bigJpg;
  }

  bool operator==(const SaveData&) const = default;

  std::string saveString;     ///< The text form; a file may lack it.
  int64_t lastWriteTime = 0;  ///< UTC, in ticks of 100 ns since 0001-01-01.
  Cam cam{127, 0, 127};
  Sun sun;
  std::vector<C> corners;
  std::vector<V> voxels;        ///< Corner after corner.
  std::vector<uint8_t> bigJpg;  ///< The thumbnail; may be empty.
};

}  // namespace Isleforge
