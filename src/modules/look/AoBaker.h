#pragma once

#include "engine/render/Camera.h"
#include "modules/look/MarchingSquares.h"

namespace Isleforge {

/// One chunk of the quads that the ambient occlusion is drawn from: four vertices and two triangles each.
class ShadowMesh : public Component {
 public:
  std::vector<float3> shadowMeshVerts;
  std::vector<float2> shadowMeshUvs;
  std::vector<int> shadowMeshTris;
  bool dirty = false;
  Mesh mesh;
};

/// Draws each height layer of the town as one tile of a texture, and blurs a copy of it. The world's shaders read from
/// that how much stands near a point. It renders only when asked.
class AoBaker : public Component {
 public:
  static constexpr int texSize = 512;
  static constexpr int shadowMeshMaxVertCount = 65532;
  static constexpr int4 powers = MarchingSquares::powers;

  struct QuadPlace {
    ShadowMesh& chunk;
    int firstVertex;
  };

  void OnStart();
  void OnEnable() override;

  /// Where a quad lives. Makes the chunk if there is none yet.
  QuadPlace GetShadowMesh(int shadowIndex);
  /// Lays the layers out, uploads the changed chunks and has the camera render once.
  void BakeAo();
  void ApplyMaterialColors();
  void Restore();

  WorldMaster* master = nullptr;
  Camera* cam = nullptr;
  const Shader *shader = nullptr, *spreaderShader = nullptr, *marchingSquaresShader = nullptr, *stackShader = nullptr;

  std::vector<ShadowMesh*> shadowMeshes;
  std::optional<Material> material, spreaderMaterial, marchingSquaresMaterial, stackMaterial;
  std::unique_ptr<RenderTarget> renderTexture0;  ///< The layers.
  std::unique_ptr<RenderTarget> renderTexture1;  ///< Their spread copy.
  std::unique_ptr<Texture> marchingSquaresTex;
  std::unique_ptr<RenderTarget> coloredMarchingSquaresTex;
  Event<const RenderTarget&, const RenderTarget&> onTextures;

  float2 size{0};  ///< Of one tile, as a fraction of the texture.
  float4 texParams{0};
  int countX = 0, countY = 0;  ///< Tiles across and down.
  int totalCount = 0;          ///< Layers.

 private:
  void AddShadowMesh();
  void ColorLookup();
  /// Chooses `countX` and `countY`, and gives the side of the square that holds the tiles, in world units.
  float ChooseTiling(float2 tile);
  void UploadChunks();
  void Spread();
};

}  // namespace Isleforge
