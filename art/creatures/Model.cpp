/*
 * Collects vertices and triangles in two flat arrays and encodes them as a mesh. AddSheet makes
 * the geometry: AddBody rolls a sheet into a tube, AddEllipsoid stretches a unit ball made by
 * AddBody, and Add copies a finished model through a placement. Normals matches vertices by exact
 * position, so points that should be smoothed together must be computed to the same bits. Encode
 * derives the normals last, from whatever has been gathered.
 */
#include "art/creatures/Model.h"

#include <map>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"

namespace Art::Creatures {

void Model::AddSheet(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
  const int first = static_cast<int>(vertices.size());
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) vertices.push_back(vertexAt(column, row));
  }
  const auto addTriangle = [this](int a, int b, int c) {
    const float3 &p = vertices[a].position, &q = vertices[b].position, &r = vertices[c].position;
    // Where a row shrinks to a point, one triangle of each quad has two equal corners and no area,
    // so it is left out. Its vertices stay, which keeps the index arithmetic below regular.
    if (p != q && q != r && r != p) triangles.insert(triangles.end(), {a, b, c});
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int low = first + row * (columns + 1) + column, high = low + columns + 1;
      addTriangle(low, high, high + 1);
      addTriangle(high + 1, low + 1, low);
    }
  }
}

void Model::AddBody(const std::vector<Station>& stations, const Paint& paint, int sides) {
  AddSheet(sides, static_cast<int>(stations.size()) - 1, [&](int side, int row) {
    const Station& at = stations[row];
    // The remainder gives the last column the angle 0 again, not 2 * pi, whose sine is not exactly
    // 0 in floats and would leave a seam.
    const float angle = 2 * pi * (side % sides) / sides;
    return Vertex{{at.halfWidth * std::sin(angle), at.y + at.halfHeight * std::cos(angle), at.z}, paint};
  });
}

void Model::AddEllipsoid(float3 centre, float3 radii, const Paint& paint, int sides) {
  const int rings = sides / 2 + 1;
  std::vector<Station> stations;
  for (int ring = 0; ring <= rings; ++ring) {
    // The poles get a girth of exactly 0, for the same reason: sin(pi) would leave a tiny ring
    // there instead of a point.
    const float girth = ring % rings == 0 ? 0 : std::sin(pi * ring / rings);
    stations.push_back({-std::cos(pi * ring / rings), 0, girth, girth});
  }
  Model ball;
  ball.AddBody(stations, paint, sides);
  Add(ball, Trs(centre, noRotation, radii));
}

void Model::Add(const Model& other, const float4x4& placement) {
  const bool mirrors = glm::determinant(placement) < 0;
  const int first = static_cast<int>(vertices.size());
  for (Vertex vertex : other.vertices) {
    vertex.position = TransformPoint(placement, vertex.position);
    vertex.beat.hinge = TransformPoint(placement, float3(vertex.beat.hinge, 0));
    // In the mirror image the wing lies toward -x, where a positive angle would lower it.
    if (mirrors) vertex.beat.radians *= -1;
    vertices.push_back(vertex);
  }
  for (size_t i = 0; i < other.triangles.size(); i += 3) {
    // Mirroring turns the winding round, so two corners swap places to keep the front in front.
    for (size_t corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2})
      triangles.push_back(first + other.triangles[i + corner]);
  }
}

void Model::AddBothSides(const Model& right) {
  Add(right);
  Add(right, Trs(float3(0), noRotation, {-1, 1, 1}));
}

/// Faces are smoothed wherever they meet at a point, so a body shows no seam where its sheet closes.
std::vector<float3> Model::Normals() const {
  std::map<std::array<float, 3>, float3> sums;
  const auto sumAt = [&](float3 p) -> float3& { return sums[{p.x, p.y, p.z}]; };
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const auto corner = [&](int k) { return vertices[triangles[i + k]].position; };
    // Its length is twice the area of the triangle, so large faces count for more in the sum.
    const float3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    for (int k = 0; k < 3; ++k) sumAt(corner(k)) += face;
  }
  std::vector<float3> normals;
  // Faces with sides of 0.003 give sums of about 1e-5. The factor lengthens them before they are
  // normalized and leaves their direction alone.
  for (const Vertex& vertex : vertices) normals.push_back(Normalized(sumAt(vertex.position) * 1e6f));
  return normals;
}

std::string Model::Encode() const {
  std::vector<float3> positions, normals = Normals();
  std::vector<float4> beats;
  std::vector<Color32> colors;
  std::vector<float2> uvs;
  std::vector<int> indices = triangles;
  for (int copy = 0; copy < (twoSided ? 2 : 1); ++copy) {
    for (const Vertex& vertex : vertices) {
      positions.push_back(vertex.position);
      beats.emplace_back(vertex.beat.hinge, vertex.beat.radians, vertex.beat.lag);
      colors.push_back(ToColor32(vertex.paint.color));
      uvs.push_back(vertex.paint.uv);
    }
  }
  // The back needs vertices of its own because its normals are opposite. With 3 vertices, the
  // triangle 0, 1, 2 gets the back 3, 5, 4.
  if (twoSided) {
    const int count = static_cast<int>(vertices.size());
    for (int i = 0; i < count; ++i) normals.push_back(-normals[i]);
    for (size_t i = 0; i < triangles.size(); i += 3) {
      for (size_t corner : {0, 2, 1}) indices.push_back(count + triangles[i + corner]);
    }
  }

  Mesh mesh;
  mesh.SetVertices(positions);
  mesh.SetNormals(normals);
  mesh.SetTangents(beats);
  mesh.SetColors(colors);
  mesh.SetUvs(0, uvs);
  mesh.SetUvs(1, std::vector<float2>(positions.size(), {beatsPerSecond, 0}));
  mesh.SetTriangles(indices);
  return EncodeMesh(mesh);
}

}  // namespace Art::Creatures
