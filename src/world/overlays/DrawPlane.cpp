/*
 * Keeps a strip of quads in `nodes` and shows it as upright panels. Each frame the grid may
 * lengthen the strip along the camera's heading, and only then is the mesh rebuilt. Shift moves
 * the hover index or starts a new strip, after that frame's drawing.
 */
#include "world/overlays/DrawPlane.h"

#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "input/HoverData.h"
#include "modules/meshes/WorldMeshes.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"
#include "world/grid/QuadFans.h"

namespace Isleforge {
namespace {

/// One of the vertex's quads, turned so that the vertex is its corner number `corner`.
Quad QuadAt(const Vert& vert, int index, int corner) {
  Quad quad = vert.GetQuad(index);
  // With the vertex at corner 2 and 0 wanted, two turns do it. Four turns would bring the quad
  // back to its start, so the loop ends there.
  for (int turns = 0; turns < 4 && quad.v[corner] != vert.hexPos; ++turns) quad.Rotate();
  return quad;
}

}  // namespace

void DrawPlane::OnCreate() { meshFilter.sharedMesh = &worldMaster.worldMeshes->GetMesh(); }

void DrawPlane::OnFrame() {
  const Camera* camera = runtime().Service<Renderer>().mainCamera();
  if (!camera) return;
  const float2 heading = ExtraMath::GetXZ(camera->object().forward());
  if (worldMaster.grid->AppendQuadList(nodes, heading, hoverIndex, 1)) Redraw();
  camDir = ExtraMath::Rotate2D90(heading);
  if (runtime().host.input.keys[Key::LeftShift].held) RestartAtHover();
}

void DrawPlane::RestartAtHover() {
  const HoverData& hover = *worldMaster.hoverData;
  const Vert& vert = hover.srcVert;
  if (!vert.full()) return;

  const int side = Mod(hover.side, vert.quadCount);
  const Quad hovered = QuadAt(vert, side, 0);
  // Matching the first two corners in order also asks for the same turn, not just the same quad.
  const auto known = std::ranges::find_if(
      nodes, [&](const Quad& node) { return node.v[0] == hovered.v[0] && node.v[1] == hovered.v[1]; });
  hoverIndex = known == nodes.end() ? 0 : static_cast<int>(known - nodes.begin());
  if (known == nodes.end()) nodes = {hovered, QuadAt(vert, (side + 1) % vert.quadCount, 1)};
}

void DrawPlane::Redraw() const {
  QuadFans fans;
  for (const Quad& quad : nodes) {
    // For k = 1 and y = -1 the mark is (1, -2), so a panel's marks run from -1 to 1 across and
    // from 0 to -2 down.
    const auto corner = [&](int k, float y) {
      return QuadFans::Corner{ExtraMath::GetXYZfromXZ(quad.p[k], y), quad.v[k], {2 * k - 1, 2 * y}};
    };
    fans.Add({corner(0, 0), corner(0, -1), corner(1, -1), corner(1, 0)});
  }
  fans.WriteTo(*meshFilter.sharedMesh);
}

}  // namespace Isleforge
