#pragma once

#include <optional>
#include <span>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "modules/meshes/BigMeshList.h"
#include "modules/meshes/BigMeshPart.h"
#include "modules/meshes/ChangedBlocks.h"

namespace Isleforge {

class BigMeshGroup;

/// Many pieces of one material in one mesh. Nothing in it ever moves: a piece that leaves frees its slots for the next,
/// so a change costs only as much as the piece is large. A free triangle is (0, 0, 0); a free vertex keeps stale data.
class BigMesh : public Component, public BigMeshList {
 public:
  static constexpr int maxVertCount = 65535;

  BigMesh(BigMeshGroup& bigMeshGroup, Mesh& mesh) : bigMeshGroup(bigMeshGroup), mesh(mesh) {}

  int remainingCount() const { return maxVertCount - createdCount; }
  /// How many vertices a piece may still bring.
  int availableCount() const { return static_cast<int>(availableIndexes.size()) + remainingCount(); }

  /// The streams of one piece, laid out like those of a `BigMeshList`.
  struct Piece {
    std::span<const float3> verts, normals;
    std::span<const float4> tangents;
    std::span<const float2> uvs;
    std::span<const int> tris;
  };

  void Add(BigMeshPart& part, const Piece& piece);
  void Remove(BigMeshPart& part);
  /// Brings `mesh` up to date. An emptied big mesh hides, and starts again from slot 0.
  void Apply();

  void Clear();
  /// Has all of it uploaded again.
  void SetDirty();

  BigMeshGroup& bigMeshGroup;
  int createdCount = 0;  ///< Vertex slots, free ones included.
  bool dirty = false;
  Mesh& mesh;
  std::vector<uint16_t> availableIndexes;
  std::vector<int> availableTris;

 private:
  void TakeVertSlots(std::vector<uint16_t>& slots, size_t count);
  void TakeTriSlots(std::vector<int>& starts, size_t count);
  void GrowBounds(std::span<const float3> points);
  void MarkTrisChanged(const BigMeshPart& part);
  void TrimFreeTriangles();

  std::optional<Bounds> bounds;  ///< Round every vertex since it was last empty.

  // Since the last upload.
  ChangedBlocks changedVerts;
  ChangedBlocks changedTris;
};

}  // namespace Isleforge
