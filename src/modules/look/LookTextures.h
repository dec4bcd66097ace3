#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "world/Isleforge.h"

/// The small textures that the world's shaders look things up in.
namespace Isleforge::LookTextures {

/// One cell of the atlas. Alpha says where a patch or swatch takes its colour from, as include/Surface.glsl reads it.
std::unique_ptr<Texture> MakeHouse(const Palette& palette);
/// One pixel a voxel type: its roof's colour, and in alpha whether its walls are brick.
std::unique_ptr<Texture> MakeTypes(const Palette& palette);
/// Four channels of white noise that tile.
std::unique_ptr<Texture> MakeNoise();
/// One row for each way of lighting up: read from left to right as the lamps come on.
std::unique_ptr<Texture> MakeLamps();

}  // namespace Isleforge::LookTextures
