#pragma once

namespace Engine {

/// Smooth 2D gradient noise from about 0 to 1; 0.5 at whole coordinates. Frozen: far from the origin the grid, and so
/// every town saved there, depends on its exact values.
float PerlinNoise(float x, float y);

}  // namespace Engine
