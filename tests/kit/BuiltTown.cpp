#include "BuiltTown.h"

#include "graph/Graph.h"
#include "graph/Qube.h"
#include "graph/Square.h"
#include "modules/builder/ModuleContainer.h"
#include "modules/meshes/BigMesh.h"

namespace Isleforge {
namespace {

constexpr float sightDistance = 1.6f;

Atlas::Surface SurfaceAt(float2 uv) {
  const int2 patch = int2(glm::fract(uv * 4.f) * 4.f);
  return static_cast<Atlas::Surface>(patch.x + 4 * patch.y);
}

void AddTriangles(const BigMeshPart& part, std::vector<BuiltTown::Triangle>& triangles) {
  for (const int start : part.triIndexes) {
    const BigMesh& mesh = *part.bigMesh;
    const int* corners = &mesh.tris[start];
    triangles.push_back(
        {mesh.verts[corners[0]], mesh.verts[corners[1]], mesh.verts[corners[2]], SurfaceAt(mesh.uvs[corners[0]])});
  }
}

template <class Visit>
void ForCubes(float3 min, float3 max, Visit visit) {
  const int3 first(glm::floor(min)), last(glm::floor(max));
  for (int x = first.x; x <= last.x; x++) {
    for (int y = first.y; y <= last.y; y++) {
      for (int z = first.z; z <= last.z; z++) visit(int3(x, y, z));
    }
  }
}

/// Fronts are a hair larger and backs a hair smaller, so that a ray which grazes an edge reports nothing.
std::optional<float> DistanceTo(const BuiltTown::Triangle& triangle, const Ray& ray) {
  const float tolerance = glm::dot(triangle.area(), ray.direction) < 0 ? 1e-3f : -1e-3f;
  const float3 ab = triangle.b - triangle.a, ac = triangle.c - triangle.a, from = ray.origin - triangle.a;
  const float3 p = glm::cross(ray.direction, ac), q = glm::cross(from, ab);
  const float determinant = glm::dot(ab, p);
  if (std::abs(determinant) < 1e-9f) return std::nullopt;
  const float u = glm::dot(from, p) / determinant, v = glm::dot(ray.direction, q) / determinant;
  const float distance = glm::dot(ac, q) / determinant;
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
    ForCubes(glm::min(t.a, glm::min(t.b, t.c)), glm::max(t.a, glm::max(t.b, t.c)),
             [&](int3 cube) { trianglesByCube[cube].push_back(i); });
  }
}

float BuiltTown::AreaOf(Atlas::Surface surface) const {
  float area = 0;
  for (const Triangle& triangle : triangles) area += triangle.surface == surface ? glm::length(triangle.area()) : 0;
  return area;
}

std::optional<float3> BuiltTown::BackFaceSeenBy(const Ray& ray) const {
  float front = sightDistance, back = sightDistance;
  const float3 end = ray.GetPoint(sightDistance);
  ForCubes(glm::min(ray.origin, end), glm::max(ray.origin, end), [&](int3 cube) {
    const auto found = trianglesByCube.find(cube);
    if (found == trianglesByCube.end()) return;
    for (const int i : found->second) {
      float& nearest = glm::dot(triangles[i].area(), ray.direction) < 0 ? front : back;
      nearest = std::min(nearest, DistanceTo(triangles[i], ray).value_or(nearest));
    }
  });
  // Flat railings have their front and their back in one place.
  if (back > front - 2e-3f || ray.GetPoint(back).y < 0) return std::nullopt;
  return ray.GetPoint(back);
}

}  // namespace Isleforge
