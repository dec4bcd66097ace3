#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Art::Creatures {

using namespace Engine;

/// A colour, and where the exported model finds it in the atlas.
struct Paint {
  Color color{1};
  float2 uv{0};
};

/// How a vertex swings about a line along z. The creature shader does the swinging.
struct Beat {
  float2 hinge{0};
  float radians = 0;  ///< Each way; positive lifts what lies toward +x.
  float lag = 0;      ///< Behind the root of the wing, in radians of the cycle.
};

/// A small smooth-shaded mesh, put together from sheets.
class Model {
 public:
  struct Vertex {
    float3 position;
    Paint paint;
    Beat beat;
  };

  /// One cross-section of a rounded body that lies along z.
  struct Station {
    float z, y;
    float halfWidth, halfHeight;
  };

  /// A grid of `columns` by `rows` quads, seen from the front with columns running right and rows up.
  void AddSheet(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);
  /// Stations run from back to front.
  void AddBody(const std::vector<Station>& stations, const Paint& paint, int sides = 8);
  void AddEllipsoid(float3 centre, float3 radii, const Paint& paint, int sides = 8);
  void Add(const Model& other, const float4x4& placement = float4x4(1));
  /// Adds the other model and its mirror image in x.
  void AddBothSides(const Model& right);

  /// As a mesh file. Each vertex's beat goes into its tangent, and `beatsPerSecond` into the second UV channel.
  std::string Encode() const;

  float beatsPerSecond = 0;
  bool twoSided = false;  ///< The second half of the mesh is then the back of the first.

 private:
  std::vector<float3> Normals() const;

  std::vector<Vertex> vertices;
  std::vector<int> triangles;
};

}  // namespace Art::Creatures
