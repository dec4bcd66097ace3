#pragma once

#include <array>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// Writes the groups of a Wavefront OBJ text, sharing the lines that corners have in common.
///
/// It takes the game's left-handed space and clockwise faces. The programs that read OBJ are right-handed, and would
/// show such a town mirrored, so z is negated and each face is wound the other way.
class ObjWriter {
 public:
  struct Corner {
    float3 position;
    float2 uv;
    float3 normal;
  };

  /// Which positions count as one vertex: those that are equal, or those nearest to one point of a 1/256 lattice.
  enum class Weld { Exact, Lattice };

  /// v is wrapped into -1 to 1.
  void AddTriangle(const std::array<Corner, 3>& corners, Weld weld);
  /// Adds a mesh without normals as it is, with one texture coordinate for each position.
  void AddSheet(std::span<const float3> positions, std::span<const float2> uvs, std::span<const int> indices);
  /// Later triangles share no vertex with earlier ones.
  void ForgetVertices() { vertices.numbers.clear(); }

  bool groupIsEmpty() const { return vertices.lines.empty(); }
  /// Appends the heading, and all that was added since the last group.
  void EndGroup(std::string_view heading, std::string& text);

  /// Six decimals of the value's seven significant digits.
  static void AppendNumber(std::string& text, float value);

 private:
  struct Hash {
    size_t operator()(float3 key) const;
  };

  /// The lines of one kind. They are numbered from 1 through the whole file.
  struct Table {
    void Add(float3 value);
    /// Adds `value` unless the key is known.
    int NumberOf(float3 key, float3 value);

    std::string_view keyword;
    int dimensions;
    int count = 0;
    std::string lines;
    std::unordered_map<float3, int, Hash> numbers;
  };

  Table vertices{"v", 3};
  Table textureCoordinates{"vt", 2};
  Table normals{"vn", 3};
  std::string faceLines;
};

}  // namespace Isleforge
