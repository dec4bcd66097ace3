/*
 * Packs pieces of geometry into shared vertex and triangle streams and uploads the blocks that
 * changed. Add takes slots, freed ones before new ones, and copies the piece into them; Remove
 * blanks its triangles and puts its slots back on the free lists. Both only edit the lists and set
 * `dirty`, and Apply later trims, uploads and clears the flag. A part records its own slots, so it
 * must come back to the mesh that filled it.
 */
#include "modules/meshes/BigMesh.h"

#include "engine/core/Log.h"
#include "utility/ListPool.h"

namespace Isleforge {
namespace {

/// Moves up to `count` entries from the end of a free list, the last first.
template <class Slot>
void TakeFreed(std::vector<Slot>& freed, std::vector<Slot>& taken, size_t count) {
  const size_t reused = std::min(count, freed.size());
  taken.reserve(count);
  taken.assign(freed.rbegin(), freed.rbegin() + reused);
  freed.resize(freed.size() - reused);
}

/// A stream exists from the first piece that has it. Pieces without it get zeros, not what their slots held before.
template <class T>
void Scatter(std::vector<T>& stream, int slotCount, std::span<const T> values, const std::vector<uint16_t>& slots) {
  if (stream.empty() && values.empty()) return;
  stream.resize(slotCount);
  if (values.empty()) {
    for (const uint16_t slot : slots) stream[slot] = T(0);
  } else {
    for (size_t i = 0; i < slots.size(); ++i) stream[slots[i]] = values[i];
  }
}

}  // namespace

void BigMesh::Add(BigMeshPart& part, const Piece& piece) {
  part.bigMesh = this;
  // Slots come first: this raises createdCount, the length to which Scatter then resizes each
  // stream.
  TakeVertSlots(part.vertIndexes, piece.verts.size());
  Scatter(verts, createdCount, piece.verts, part.vertIndexes);
  Scatter(normals, createdCount, piece.normals, part.vertIndexes);
  Scatter(tangents, createdCount, piece.tangents, part.vertIndexes);
  Scatter(uvs, createdCount, piece.uvs, part.vertIndexes);
  for (const uint16_t slot : part.vertIndexes) changedVerts.Mark(slot);
  GrowBounds(piece.verts);

  TakeTriSlots(part.triIndexes, piece.tris.size() / 3);
  auto pieceVert = piece.tris.begin();
  for (const int start : part.triIndexes) {
    // Corners are renumbered from piece to slot: with vertIndexes {7, 8, 3}, the triangle (0, 1,
    // 2) is stored as (7, 8, 3).
    for (int corner = 0; corner < 3; ++corner) tris[start + corner] = part.vertIndexes[*pieceVert++];
  }
  MarkTrisChanged(part);
}

void BigMesh::TakeVertSlots(std::vector<uint16_t>& slots, size_t count) {
  TakeFreed(availableIndexes, slots, count);
  while (slots.size() < count) slots.push_back(static_cast<uint16_t>(createdCount++));
}

void BigMesh::TakeTriSlots(std::vector<int>& starts, size_t count) {
  TakeFreed(availableTris, starts, count);
  // With 30 entries in `tris`, one freed start and three triangles wanted, the new ones start at
  // 30 and 33 and the list grows to 36.
  int end = static_cast<int>(tris.size());
  for (; starts.size() < count; end += 3) starts.push_back(end);
  tris.resize(end);
}

void BigMesh::GrowBounds(std::span<const float3> points) {
  if (points.empty()) return;
  Bounds grown = bounds.value_or(Bounds{points.front(), points.front()});
  for (const float3& point : points) grown.Encapsulate(point);
  bounds = grown;
}

void BigMesh::Remove(BigMeshPart& part) {
  for (const int start : part.triIndexes) std::fill_n(tris.begin() + start, 3, 0);
  // Must run while triIndexes still lists the starts, or the blanked triangles would not be
  // uploaded.
  MarkTrisChanged(part);
  availableIndexes.insert(availableIndexes.end(), part.vertIndexes.begin(), part.vertIndexes.end());
  availableTris.insert(availableTris.end(), part.triIndexes.begin(), part.triIndexes.end());
  part.vertIndexes.clear();
  part.triIndexes.clear();
  part.bigMesh = nullptr;
}

void BigMesh::MarkTrisChanged(const BigMeshPart& part) {
  // The start alone is enough, as a block holds 192 entries: 189 to 191 lie in block 0, and 192
  // opens block 1.
  for (const int start : part.triIndexes) changedTris.Mark(start);
  dirty = true;
}

void BigMesh::Apply() {
  const bool inUse = createdCount > std::ssize(availableIndexes);
  object().SetActive(inUse);
  if (inUse) {
    TrimFreeTriangles();
  } else {
    Clear();
  }
  changedVerts.Flush([this](StreamRange range) {
    mesh.SetVertices(verts, range);
    mesh.SetNormals(normals, range);
    mesh.SetTangents(tangents, range);
    mesh.SetUvs(0, uvs, range);
  });
  changedTris.Flush([this](StreamRange range) { mesh.SetTriangles(tris, range); });
  if (bounds) mesh.SetBounds(*bounds);
  dirty = false;
}

void BigMesh::TrimFreeTriangles() {
  // Three zeros only suggest a free triangle, so the blank tail is checked against availableTris
  // and cut back only as far as entries found there. With 12 entries, blank from 6, and free
  // starts 6 and 9, `end` drops to 6.
  int end = static_cast<int>(tris.size());
  int blankFrom = end;
  while (blankFrom > 0 && (tris[blankFrom - 3] | tris[blankFrom - 2] | tris[blankFrom - 1]) == 0) blankFrom -= 3;
  if (blankFrom == end) return;

  PooledList<uint8_t> isFree;
  isFree.resize((end - blankFrom) / 3);
  for (const int start : availableTris) {
    if (start >= blankFrom) isFree[(start - blankFrom) / 3] = true;
  }
  for (; !isFree.empty() && isFree.back(); isFree.pop_back()) end -= 3;
  if (!isFree.empty()) Log::Info("Tried to remove available tri that does not exist {}", end - 3);

  // Starts beyond the cut must go too, or TakeTriSlots would hand out places outside `tris`.
  std::erase_if(availableTris, [end](int start) { return start >= end; });
  tris.resize(end);
}

void BigMesh::Clear() {
  BigMeshList::Clear();
  availableIndexes.clear();
  availableTris.clear();
  createdCount = 0;
  bounds.reset();
}

void BigMesh::SetDirty() {
  changedVerts.MarkAll(verts.size());
  changedTris.MarkAll(tris.size());
  // This takes in free slots as well, so stale points can widen the box.
  GrowBounds(verts);
  dirty = true;
}

}  // namespace Isleforge
