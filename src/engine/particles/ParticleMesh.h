#pragma once

#include "engine/particles/Particle.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// All the particles of a system as one mesh. Its first UV channel is the model's, its colours are the particles' times
/// the model's, and its second channel holds each particle's age and size.
class ParticleMesh {
 public:
  void Rebuild(std::span<const Particle> particles, const Mesh& model, const ParticleSettings& settings,
               const float4x4& worldToLocal);

  Mesh mesh;

 private:
  void Append(const Particle& particle, const Mesh& model, const float4x4& placement);

  std::vector<float3> positions, normals;
  std::vector<Color32> colors;
  std::vector<float2> uvs, states;
  std::vector<int> triangles;
};

}  // namespace Engine
