/*
 * Collects the triangles of a built town and looks along rays for flaws in them. The constructor
 * copies the triangles out of each module and then files them by the unit cubes they touch.
 * FlawSeenBy visits only the cubes along its ray, finds the nearest front face and then judges the
 * other hits against it. Both sides use ForCubes, so a triangle and a ray that meet have a cube in
 * common.
 */
#include "BuiltTown.h"

#include <fmt/core.h>

#include "graph/Graph.h"
#include "graph/Qube.h"
#include "graph/Square.h"
#include "modules/builder/ModuleContainer.h"
#include "modules/meshes/BigMesh.h"

namespace Isleforge {
namespace {

// Also the starting value for the nearest front: where no front face is hit, any back face nearer
// than this shows.
constexpr float sightDistance = 1.6f;

void AddTriangles(const BigMeshPart& part, std::vector<BuiltTown::Triangle>& triangles) {
  for (const int start : part.triIndexes) {
    const BigMesh& mesh = *part.bigMesh;
    const int* corners = &mesh.tris[start];
    // The texture is a grid of 16 by 16 patches, and the first corner speaks for the whole
    // triangle. A uv of (0.4, 0.7) gives patch (6, 11), and so surface 6 % 4 + 11 % 4 * 4 = 14.
    const int2 patch(glm::fract(mesh.uvs[corners[0]]) * 16.f);
    const auto surface = static_cast<Atlas::Surface>(patch.x % 4 + patch.y % 4 * 4);
    // Surfaces from Trim on look the same in every block of 4 by 4 patches. Their patch is reduced
    // to (2, 3) in the example, so that equal looks compare equal.
    const bool ownColor = surface < Atlas::Surface::Trim;
    triangles.push_back({mesh.verts[corners[0]], mesh.verts[corners[1]], mesh.verts[corners[2]], surface,
                         ownColor ? patch : patch % 4});
  }
}

template <class Visit>
void ForCubes(float3 min, float3 max, Visit visit) {
  // Floor, not a plain cast, which would put -0.3 and 0.3 into the same cube.
  const int3 first(glm::floor(min)), last(glm::floor(max));
  for (int x = first.x; x <= last.x; x++) {
    for (int y = first.y; y <= last.y; y++) {
      for (int z = first.z; z <= last.z; z++) visit(int3(x, y, z));
    }
  }
}

/// The triangle is grown by the tolerance, which is a share of its size.
std::optional<float> DistanceTo(const BuiltTown::Triangle& triangle, const Ray& ray, float tolerance) {
  const float3 ab = triangle.b - triangle.a, ac = triangle.c - triangle.a, from = ray.origin - triangle.a;
  const float3 p = glm::cross(ray.direction, ac), q = glm::cross(from, ab);
  const float determinant = glm::dot(ab, p);
  // The ray runs along the triangle's plane, or the triangle has no area. The sign is not tested,
  // so faces are hit from behind too.
  if (std::abs(determinant) < 1e-9f) return std::nullopt;
  const float u = glm::dot(from, p) / determinant, v = glm::dot(ray.direction, q) / determinant;
  const float distance = glm::dot(ac, q) / determinant;
  // A negative tolerance shrinks the triangle: u = -0.0005 passes with 0.001 but not with -0.001.
  // The last test drops what lies behind the origin.
  if (u < -tolerance || v < -tolerance || u + v > 1 + tolerance || distance < 0) return std::nullopt;
  return distance;
}

}  // namespace

BuiltTown::BuiltTown(const WorldMaster& world) {
  for (const Square& square : world.graph->squares()) {
    for (const Qube* qube : square.qubes) {
      for (const ModuleContainer& container : ChildrenOf<ModuleContainer>(qube->object())) {
        for (const BigMeshPart& part : container.bigMeshParts) AddTriangles(part, triangles);
      }
    }
  }
  for (size_t i = 0; i < triangles.size(); i++) {
    const Triangle& t = triangles[i];
    // A triangle is filed under each cube its bounding box touches, so one ray can meet it several
    // times.
    ForCubes(glm::min(t.a, glm::min(t.b, t.c)), glm::max(t.a, glm::max(t.b, t.c)),
             [&](int3 cube) { trianglesByCube[cube].push_back(i); });
  }
}

float BuiltTown::AreaOf(Atlas::Surface surface) const {
  float area = 0;
  for (const Triangle& triangle : triangles) area += triangle.surface == surface ? glm::length(triangle.area()) : 0;
  return area;
}

std::optional<std::string> BuiltTown::FlawSeenBy(const Ray& ray) const {
  // A ray that grazes an edge counts as stopped by a front, but as having hit nothing.
  constexpr float hair = 1e-3f;
  float front = sightDistance;
  std::vector<std::pair<float, const Triangle*>> hits;
  const float3 end = ray.GetPoint(sightDistance);
  ForCubes(glm::min(ray.origin, end), glm::max(ray.origin, end), [&](int3 cube) {
    const auto found = trianglesByCube.find(cube);
    if (found == trianglesByCube.end()) return;
    for (const int i : found->second) {
      const std::optional<float> distance = DistanceTo(triangles[i], ray, hair);
      if (!distance) continue;
      if (triangles[i].Faces(ray)) front = std::min(front, *distance);
      // A triangle met again in another cube is added again. That does no harm, as its patch
      // equals its own.
      if (DistanceTo(triangles[i], ray, -hair)) hits.emplace_back(*distance, &triangles[i]);
    }
  });

  const Triangle* seen = nullptr;
  for (const auto& [distance, triangle] : hits) {
    const float3 at = ray.GetPoint(distance);
    // Skips what is under water or hidden behind the nearest front. The front is known only after
    // all cubes are visited, hence the second loop.
    if (at.y < 0 || distance > front + hair / 4) continue;
    const auto flaw = [at](const char* what) { return fmt::format("{} at ({}, {}, {})", what, at.x, at.y, at.z); };
    // Flat railings have their front and their back in one place.
    if (distance < front - 2 * hair) return flaw("a back face shows");
    if (!triangle->Faces(ray)) continue;
    const bool level = seen && glm::dot(glm::normalize(seen->area()), glm::normalize(triangle->area())) > 0.9999f;
    // Two faces in one plane flicker only if their patches differ; with the same patch nobody
    // could tell them apart.
    if (level && seen->patch != triangle->patch) return flaw("two faces flicker");
    seen = triangle;
  }
  return std::nullopt;
}

}  // namespace Isleforge
