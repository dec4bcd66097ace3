#pragma once

#include <cstdint>
#include <vector>

namespace Isleforge {

class BigMesh;

/// The slots that one piece of geometry holds in a merged mesh. Whoever placed the piece keeps this, and may move it.
struct BigMeshPart {
  BigMesh* bigMesh = nullptr;         ///< Null while the part is empty.
  std::vector<uint16_t> vertIndexes;  ///< In the order of the piece's own vertices.
  std::vector<int> triIndexes;        ///< Where each of its triangles starts in the merged mesh's `tris`.
};

}  // namespace Isleforge
