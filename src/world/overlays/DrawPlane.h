#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "world/grid/Quad.h"

namespace Isleforge {

/// A developer's aid for following a path of quads through the grid: left Shift starts a strip at the hovered quad, and
/// it grows from there across the view. No scene of the game holds one; add it beside a `MeshFilter`.
class DrawPlane : public Component {
 public:
  DrawPlane(WorldMaster& worldMaster, MeshFilter& meshFilter) : worldMaster(worldMaster), meshFilter(meshFilter) {}

  bool AllowedQuad(const Quad& quad) const { return glm::dot(camDir, quad.p[0] - quad.p[1]) < 0; }

  void OnCreate() override;
  void OnFrame() override;

  WorldMaster& worldMaster;
  MeshFilter& meshFilter;
  std::vector<Quad> nodes;
  int hoverIndex = -1;  ///< Of the hovered quad in `nodes`.
  float2 camDir{0};     ///< The camera's heading on the plane, a quarter turn on.

 private:
  void RestartAtHover();
  void Redraw() const;
};

}  // namespace Isleforge
