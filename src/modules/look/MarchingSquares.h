#pragma once

#include <array>
#include <memory>

#include "engine/render/Texture.h"
#include "world/Isleforge.h"

/// The lookup that shadow quads are textured from: a block of 2 × 2 texels for each way of filling a quad's four
/// corners. A corner is a digit: its voxel type, or `uncovered`.
namespace Isleforge::MarchingSquares {

inline constexpr int uncovered = 16;
inline constexpr int4 powers{1, 17, 289, 4913};
inline constexpr int caseCount = 83521;
inline constexpr int2 textureSize{1024, 512};

/// A digit's texel is grey, (digit + 0.5) / 16, with alpha 0; an uncovered one is opaque white.
std::unique_ptr<Texture> MakeTexture();

/// The middle of each corner's texel, plus a whole unit on the far side so that a shader can tell the corners apart.
std::array<float2, 4> QuadUvs(int4 digits);

}  // namespace Isleforge::MarchingSquares
