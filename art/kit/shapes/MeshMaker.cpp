/*
 * Turns a flat run of sketch vertices into indexed triangle meshes. `MakeMeshes` first splits the
 * run into faces and lists the faces at each point, because a vertex's normal and tangent depend
 * on its neighbours; only then does it add vertices and triangulate, face by face. The faces hold
 * spans into the sketch and the lists hold pointers to the faces, so neither may change in the
 * meantime.
 */
#include "art/kit/shapes/MeshMaker.h"

#include <numeric>
#include <stdexcept>
#include <unordered_map>

namespace Isleforge::Kit {
namespace {

/// Smooth faces that differ by less than about 35 degrees share their normals.
constexpr float smoothingCosine = 0.82f;

struct Face {
  std::span<const SketchVertex> corners;
  float3 normal;
};

std::vector<Face> SplitIntoFaces(const Sketch& sketch) {
  std::vector<Face> faces;
  size_t first = 0;
  float3 area(0);
  for (size_t i = 0; i < sketch.size(); i++) {
    const size_t next = sketch[i].last ? first : i + 1;
    // Cross products taken from the origin add up, round a closed polygon, to twice its area along
    // its normal, even if it is concave. The sketch has to end with a vertex marked `last`.
    area += glm::cross(float3(sketch[i].position()), float3(sketch[next].position()));
    if (!sketch[i].last) continue;
    faces.push_back({{&sketch[first], i + 1 - first}, glm::normalize(area)});
    first = i + 1;
    area = float3(0);
  }
  return faces;
}

/// Cuts off ears, giving three corner numbers for each triangle.
std::vector<int> Triangulate(const Face& face) {
  const auto turn = [&](int a, int b, int c) {
    const int3 origin = face.corners[a].position();
    const float3 ab(face.corners[b].position() - origin), ac(face.corners[c].position() - origin);
    return glm::dot(glm::cross(ab, ac), face.normal);
  };
  std::vector<int> left(face.corners.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  for (size_t i = 0, tries = 0; left.size() >= 3; i++) {
    // Each ear cut starts the count afresh, so this throws only after a full round without one.
    if (tries++ > left.size()) throw std::invalid_argument("a polygon crosses itself");
    i %= left.size();
    const int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
    const auto inside = [&](int p) {
      return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    };
    // A straight corner is no ear, so it gives no empty triangle and waits to be the end of
    // another. A square yields 3 0 1, then 1 2 3, because `i` moves on after each cut.
    if (turn(a, b, c) <= 0 || std::ranges::any_of(left, inside)) continue;
    triangles.insert(triangles.end(), {a, b, c});
    left.erase(left.begin() + i);
    tries = 0;
  }
  return triangles;
}

// The fallback serves where normals cancel out, as between two faces back to back.
SbyteFloat3 AtHalfLength(float3 direction, float3 fallback) {
  return SbyteFloat3((SqrLength(direction) > 1e-4f ? glm::normalize(direction) : fallback) * 0.5f);
}

using FacesAtPoints = std::unordered_map<int3, std::vector<const Face*>, IntVectorHash>;

/// The vertex's index, which it shares with an equal one that is already there.
uint8_t AddVertex(ModuleMesh& mesh, const SketchVertex& vertex, const Face& face, const FacesAtPoints& facesAt) {
  float3 shading(0), mean(0);
  for (const Face* other : facesAt.at(vertex.position())) {
    const bool blends =
        vertex.smooth && other->corners[0].smooth && glm::dot(other->normal, face.normal) > smoothingCosine;
    // The face itself counts even when it is not smooth, so a flat face keeps its own normal.
    if (other == &face || blends) shading += other->normal;
    mean += other->normal;
  }
  const SbyteFloat3 position(vertex.position()), normal = AtHalfLength(shading, face.normal);
  const ByteFloat2 uv(int2(vertex.u, vertex.v));
  for (size_t i = 0; i < mesh.verts.size(); i++) {
    if (mesh.verts[i] == position && mesh.normals[i] == normal && mesh.uvs[i] == uv &&
        mesh.outlineUvs[i] == vertex.outline) {
      return i;
    }
  }
  mesh.verts.push_back(position);
  mesh.normals.push_back(normal);
  mesh.tangents.push_back(AtHalfLength(mean, face.normal));
  mesh.concavity.emplace_back();
  mesh.uvs.push_back(uv);
  mesh.outlineUvs.push_back(vertex.outline);
  return mesh.verts.size() - 1;
}

}  // namespace

std::vector<ModuleMesh> MakeMeshes(const Sketch& sketch) {
  const std::vector<Face> faces = SplitIntoFaces(sketch);
  FacesAtPoints facesAt;
  for (const Face& face : faces) {
    for (const SketchVertex& vertex : face.corners) facesAt[vertex.position()].push_back(&face);
  }

  std::vector<ModuleMesh> meshes(1);
  for (const Face& face : faces) {
    // Counts each corner as a new vertex, though some may be shared, so that no face is split
    // between two meshes.
    if (meshes.back().verts.size() + face.corners.size() > ModuleMesh::maxVertCount) meshes.emplace_back();
    std::vector<uint8_t> indexes;
    for (const SketchVertex& vertex : face.corners) indexes.push_back(AddVertex(meshes.back(), vertex, face, facesAt));
    for (const int corner : Triangulate(face)) meshes.back().tris.push_back(indexes[corner]);
  }
  return meshes;
}

}  // namespace Isleforge::Kit
