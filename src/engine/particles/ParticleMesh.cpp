/*
 * Bakes one copy of the model per particle into shared vertex streams and hands them to a single
 * mesh. Rebuild empties the streams, works out where each particle goes and has Append add its
 * copy to all of them, leaving the vertex streams equally long. Growing and shrinking happen only
 * here, so a particle's stored size stays as it was drawn.
 */
#include "engine/particles/ParticleMesh.h"

namespace Engine {
namespace {

constexpr float stretchPerSpeed = 0.25f;

/// Rises from 0 and levels out at 1 as `part` reaches `whole`.
float EaseOut(float part, float whole) {
  // A `whole` of 0 takes the second branch, so nothing is divided by zero and the result is 1.
  // Halfway, at 0.05 of 0.1, it is 1 - 0.5 * 0.5 = 0.75.
  const float left = part < whole ? 1 - part / whole : 0;
  return 1 - left * left;
}

float4x4 PlacementOf(const Particle& particle, const ParticleSettings& settings) {
  float3 scale(particle.size * EaseOut(particle.age, settings.growing) * EaseOut(1 - particle.age, settings.shrinking));
  Quaternion rotation = particle.rotation;
  if (settings.facing == ParticleSettings::Facing::Level) rotation = noRotation;
  if (settings.facing == ParticleSettings::Facing::AlongVelocity) {
    rotation = LookRotation(particle.velocity);
    // At a speed of 4 the model is 1 + 0.25 * 4 = 2 times as long.
    scale.z *= 1 + stretchPerSpeed * glm::length(particle.velocity);
  }
  return Trs(particle.position, rotation, scale);
}

}  // namespace

void ParticleMesh::Rebuild(std::span<const Particle> particles, const Mesh& model, const ParticleSettings& settings,
                           const float4x4& worldToLocal) {
  [](auto&... streams) { (streams.clear(), ...); }(positions, normals, colors, uvs, states, triangles);
  for (const Particle& particle : particles) Append(particle, model, worldToLocal * PlacementOf(particle, settings));

  mesh.dynamic = true;
  mesh.SetVertices(positions);
  mesh.SetNormals(normals);
  mesh.SetColors(colors);
  mesh.SetUvs(0, uvs);
  mesh.SetUvs(1, states);
  mesh.SetTriangles(triangles);
}

void ParticleMesh::Append(const Particle& particle, const Mesh& model, const float4x4& placement) {
  // Indices go first, while positions.size() is still the number of vertices before this copy:
  // after 24 of them, index 3 becomes 27.
  for (int index : model.triangles()) triangles.push_back(static_cast<int>(positions.size()) + index);
  for (const float3& position : model.vertices()) positions.push_back(TransformPoint(placement, position));
  for (const float3& normal : model.normals()) normals.push_back(Normalized(TransformVector(placement, normal)));
  for (const Color32& color : model.colors()) colors.push_back(ToColor32(ToColor(color) * particle.color));
  uvs.insert(uvs.end(), model.uvs().begin(), model.uvs().end());

  // These also stand in for the streams that the model lacks.
  normals.resize(positions.size(), Axis::up);
  colors.resize(positions.size(), ToColor32(particle.color));
  uvs.resize(positions.size());
  states.resize(positions.size(), {particle.age, particle.size});
}

}  // namespace Engine
