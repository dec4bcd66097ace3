/*
 * Stores a mesh's streams and notes what a device still has to upload. The stream setters share
 * `Assign`, which copies the changed entries, widens the stream's stale range and raises the
 * version. The bounding box is dropped when the positions are set and rebuilt on demand.
 */
#include "engine/render/Mesh.h"

namespace Engine {

template <class T>
void Mesh::Assign(Stream stream, std::vector<T>& list, std::span<const T> values, StreamRange changed) {
  // Entries beyond the old length count as changed whatever the caller says: with 4 held, 6 given
  // and {1, 2} changed, the range becomes {1, 6}.
  changed.Include({list.size(), values.size()});
  changed.end = std::min(changed.end, values.size());
  // The mesh's own list handed back needs no copy, but an empty span must still empty the list.
  if (values.data() != list.data() || values.empty()) {
    list.resize(values.size());
    if (!changed.empty()) std::copy(values.begin() + changed.first, values.begin() + changed.end, &list[changed.first]);
  }
  // Joined with earlier changes, since several may come before one upload.
  staleRanges[stream].Include(changed);
  deviceSlot.stale = true;
  ++changeCount;
}

void Mesh::Clear() {
  SetVertices({});
  SetNormals({});
  SetTangents({});
  SetColors({});
  for (int channel = 0; channel < uvChannelCount; ++channel) SetUvs(channel, {});
  SetTriangles({});
}

void Mesh::SetVertices(std::span<const float3> values, StreamRange changed) {
  Assign(Positions, positionList, values, changed);
  box.reset();
}

void Mesh::SetNormals(std::span<const float3> values, StreamRange changed) {
  Assign(Normals, normalList, values, changed);
}

void Mesh::SetTangents(std::span<const float4> values, StreamRange changed) {
  Assign(Tangents, tangentList, values, changed);
}

void Mesh::SetColors(std::span<const Color32> values, StreamRange changed) {
  Assign(Colors, colorList, values, changed);
}

void Mesh::SetUvs(int channel, std::span<const float2> values, StreamRange changed) {
  // A channel out of range throws from `at` before anything has changed.
  Assign(static_cast<Stream>(Uv0 + channel), uvLists.at(channel), values, changed);
}

void Mesh::SetTriangles(std::span<const int> values, StreamRange changed) {
  Assign(Indices, indexList, values, changed);
  // Undoes an earlier `SetLines`, also when called from `Clear`.
  indexTopology = Topology::Triangles;
}

void Mesh::SetLines(std::span<const int> values) {
  Assign(Indices, indexList, values, StreamRange::All());
  indexTopology = Topology::Lines;
}

const Bounds& Mesh::bounds() const {
  if (!box) {
    // Starts from a vertex, so that the box takes in nothing but the vertices.
    Bounds grown = positionList.empty() ? Bounds{} : Bounds{positionList[0], positionList[0]};
    for (const float3& position : positionList) grown.Encapsulate(position);
    box = grown;
  }
  return *box;
}

void MakeUnitQuad(Mesh& mesh) {
  mesh.Clear();
  mesh.SetVertices(std::array<float3, 4>{{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}});
  mesh.SetUvs(0, std::array<float2, 4>{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}});
  mesh.SetTriangles(std::array{0, 1, 2, 2, 3, 0});
}

}  // namespace Engine
