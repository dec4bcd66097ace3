#include "engine/render/Mesh.h"

namespace Engine {

template <class T>
void Mesh::Assign(Stream stream, std::vector<T>& list, std::span<const T> values) {
  if (values.data() != list.data() || values.empty()) list.assign(values.begin(), values.end());
  deviceSlot.staleParts |= 1u << stream;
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

void Mesh::SetVertices(std::span<const float3> values) {
  Assign(Positions, positionList, values);
  box.reset();
}

void Mesh::SetNormals(std::span<const float3> values) { Assign(Normals, normalList, values); }

void Mesh::SetTangents(std::span<const float4> values) { Assign(Tangents, tangentList, values); }

void Mesh::SetColors(std::span<const Color32> values) { Assign(Colors, colorList, values); }

void Mesh::SetUvs(int channel, std::span<const float2> values) {
  Assign(static_cast<Stream>(Uv0 + channel), uvLists.at(channel), values);
}

void Mesh::SetTriangles(std::span<const int> values) {
  Assign(Indices, indexList, values);
  indexTopology = Topology::Triangles;
}

void Mesh::SetLines(std::span<const int> values) {
  Assign(Indices, indexList, values);
  indexTopology = Topology::Lines;
}

const Bounds& Mesh::bounds() const {
  if (!box) {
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
