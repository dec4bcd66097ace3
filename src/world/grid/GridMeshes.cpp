#include "engine/scene/SceneObject.h"
#include "graph/Graph.h"
#include "modules/look/MaterialMaster.h"
#include "modules/meshes/WorldMeshes.h"
#include "utility/ListPool.h"
#include "world/LayerMaster.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"
#include "world/grid/QuadFans.h"

namespace Isleforge::Quads::GridGeneration {

void GridGenerator::BuildLineMeshes(GridBit& bit, const HexPatch& patch) {
  constexpr int quadsPerMesh = 35;
  constexpr std::array<float2, 4> cornerMarks{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
  const float2 centre = HexToPlane(bit.hexPos);

  for (int first = 0; first < patch.quadCount(); first += quadsPerMesh) {
    QuadFans fans;
    for (int index = first; index < std::min(first + quadsPerMesh, patch.quadCount()); ++index) {
      const Quad quad = bit.GetQuad(patch, index);
      std::array<QuadFans::Corner, 4> corners;
      for (int k = 0; k < 4; ++k) corners[k] = {ExtraMath::GetXYZfromXZ(quad.p[k] - centre), quad.v[k], cornerMarks[k]};
      fans.Add(corners);
    }
    MeshFilter& filter = master->worldMeshes->GetMeshFilter(bit.object());
    filter.object().layer = LayerMaster::gridLayer;
    filter.object().Get<MeshRenderer>()->sharedMaterial = master->materialMaster->gridMaterial;
    fans.WriteTo(*filter.sharedMesh);
  }
}

void GridGenerator::ReturnLineMeshes(GridBit& bit) { master->worldMeshes->ReturnMeshFilters(bit.object()); }

}  // namespace Isleforge::Quads::GridGeneration
