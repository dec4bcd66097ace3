#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/render/Color32.h"
#include "engine/render/DeviceCopy.h"

namespace Engine {

enum class Topology { Triangles, Lines };

/// The entries of a stream from `first` up to, but not including, `end`.
struct StreamRange {
  static constexpr StreamRange All() { return {0, SIZE_MAX}; }

  bool empty() const { return first >= end; }
  void Include(StreamRange other) {
    if (!other.empty()) *this = empty() ? other : StreamRange{std::min(first, other.first), std::max(end, other.end)};
  }

  size_t first = 0;
  size_t end = 0;
};

/// Vertex streams and indices. Setting a stream copies it into memory that the mesh keeps; a device uploads the changed
/// streams when the mesh is next drawn. A stream shorter than the positions reads as zero in shaders, colours as white.
class Mesh {
 public:
  static constexpr int uvChannelCount = 3;
  enum Stream { Positions, Normals, Tangents, Colors, Uv0, Uv1, Uv2, Indices, StreamCount };

  void Clear();

  // Each takes the whole stream. Of the entries that the mesh has already, only the `changed` ones are copied.
  void SetVertices(std::span<const float3> values, StreamRange changed = StreamRange::All());
  void SetNormals(std::span<const float3> values, StreamRange changed = StreamRange::All());
  void SetTangents(std::span<const float4> values, StreamRange changed = StreamRange::All());
  void SetColors(std::span<const Color32> values, StreamRange changed = StreamRange::All());
  void SetUvs(int channel, std::span<const float2> values, StreamRange changed = StreamRange::All());
  /// Three indices a triangle, clockwise seen from its front.
  void SetTriangles(std::span<const int> values, StreamRange changed = StreamRange::All());
  /// Two indices a line, in place of triangles.
  void SetLines(std::span<const int> values);

  int vertexCount() const { return static_cast<int>(positionList.size()); }
  const std::vector<float3>& vertices() const { return positionList; }
  const std::vector<float3>& normals() const { return normalList; }
  const std::vector<float4>& tangents() const { return tangentList; }
  const std::vector<Color32>& colors() const { return colorList; }
  const std::vector<float2>& uvs(int channel = 0) const { return uvLists.at(channel); }
  /// The indices, also when they make lines.
  const std::vector<int>& triangles() const { return indexList; }
  Topology topology() const { return indexTopology; }

  /// The box round the vertices, worked out when first asked for, unless one was set since the vertices were.
  const Bounds& bounds() const;
  void SetBounds(const Bounds& value) { box = value; }
  void RecalculateBounds() { box.reset(); }

  /// Grows with every change.
  uint32_t version() const { return changeCount; }

  bool dynamic = false;  ///< A hint that it is rewritten often.
  mutable DeviceSlot deviceSlot;
  mutable std::array<StreamRange, StreamCount> staleRanges;  ///< What the device has yet to upload.

 private:
  template <class T>
  void Assign(Stream stream, std::vector<T>& list, std::span<const T> values, StreamRange changed);

  std::vector<float3> positionList;
  std::vector<float3> normalList;
  std::vector<float4> tangentList;
  std::vector<Color32> colorList;
  std::array<std::vector<float2>, uvChannelCount> uvLists;
  std::vector<int> indexList;
  Topology indexTopology = Topology::Triangles;
  mutable std::optional<Bounds> box;
  uint32_t changeCount = 0;
};

/// Makes `mesh` the square from (0, 0) to (1, 1) in x and y, facing -z, with the same UVs.
void MakeUnitQuad(Mesh& mesh);

}  // namespace Engine
