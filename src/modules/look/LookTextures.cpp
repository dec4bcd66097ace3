/*
 * Paints small textures pixel by pixel, from the palette or from random generators with fixed
 * seeds, and hands each one to the caller to own. For the house cell, two helpers choose a colour
 * and put a Paint value in its alpha, so alpha there is a code and not an opacity. The palette has
 * to be loaded first, since a surface name that it lacks throws.
 */
#include "modules/look/LookTextures.h"

#include "graph/VoxelType.h"
#include "modules/kit/Atlas.h"
#include "modules/look/Palette.h"
#include "utility/Xorshift.h"

namespace Isleforge::LookTextures {
namespace {

using Atlas::Surface;

enum class Paint : uint8_t { Fixed, Wall, Roof, Window, Lamp };

Color32 Coded(Color32 color, Paint paint) { return {color.r, color.g, color.b, static_cast<uint8_t>(paint)}; }

Color32 PatchColor(Surface surface, const Palette& palette) {
  const auto fixed = [&](std::string_view name) { return Coded(palette.SurfaceColor(name), Paint::Fixed); };
  switch (surface) {
    case Surface::Wall:
    case Surface::Soffit: return Coded(Color32(255), Paint::Wall);
    case Surface::Roof:
    case Surface::Ridge: return Coded(Color32(255), Paint::Roof);
    case Surface::Stone: return Coded(palette.stoneColor, Paint::Fixed);
    case Surface::Trim: return fixed("trim");
    case Surface::Coping: return fixed("coping");
    case Surface::Paving: return fixed("paving");
    case Surface::Grass: return fixed("grass");
    case Surface::Wood: return fixed("wood");
    case Surface::Terrace: return fixed("terrace");
    case Surface::Hedge: return fixed("hedge");
  }
  return {};
}

Color32 SwatchColor(const Palette::Swatch& swatch) {
  if (swatch.glow == Palette::Glow::None) return Coded(swatch.color, Paint::Fixed);
  return Coded(swatch.color, swatch.glow == Palette::Glow::Window ? Paint::Window : Paint::Lamp);
}

}  // namespace

std::unique_ptr<Texture> MakeHouse(const Palette& palette) {
  using namespace Atlas;
  std::vector<Color32> pixels(cellSize * cellSize, Coded(palette.stoneColor, Paint::Fixed));
  // Squares are numbered along a row and then on to the next: with a side of a quarter of the
  // cell, index 5 lands in column 1, row 1. The columns always fit, but the last row may not, so y
  // stops at the cell's edge instead of running past the pixels.
  const auto fill = [&](int index, int side, int firstRow, Color32 color) {
    const int across = cellSize / side;
    const int2 corner(index % across * side, firstRow + index / across * side);
    for (int y = corner.y; y < std::min(corner.y + side, cellSize); ++y) {
      std::fill_n(&pixels[y * cellSize + corner.x], side, color);
    }
  };
  // Hedge has to stay the last Surface, or those after it go unpainted. The patches have to fit in
  // three rows, because the swatches start there and paint over what they meet.
  for (int i = 0; i <= static_cast<int>(Surface::Hedge); ++i) {
    fill(i, patchSize, 0, PatchColor(static_cast<Surface>(i), palette));
  }
  for (int i = 0; i < std::ssize(palette.swatches); ++i) {
    fill(i, swatchSize, 3 * patchSize, SwatchColor(palette.swatches[i]));
  }

  auto texture = std::make_unique<Texture>(int2(cellSize), TextureFormat::Rgba8, Filter::Point);
  texture->SetPixels(pixels);
  return texture;
}

std::unique_ptr<Texture> MakeTypes(const Palette& palette) {
  auto texture = std::make_unique<Texture>(int2(voxelColorCount + 1, 1), TextureFormat::Rgba8, Filter::Point);
  for (int type = 0; type < voxelColorCount; ++type) {
    const Color32 roof = palette.roofColors[type];
    texture->SetPixel(type, 0, Color32(roof.r, roof.g, roof.b, palette.brickWalls[type] ? 255 : 0));
  }
  texture->SetPixel(ToByte(VoxelType::Ground), 0, palette.stoneColor);
  return texture;
}

std::unique_ptr<Texture> MakeNoise() {
  auto texture = std::make_unique<Texture>(int2(64), TextureFormat::Rgba8, Filter::Bilinear, Wrap::Repeat);
  // The fixed seed gives the same noise on every run.
  Xorshift random(0x51ED270Bu);
  for (uint8_t& byte : texture->EditBytes()) byte = static_cast<uint8_t>(random.IndexBelow(256));
  return texture;
}

std::unique_ptr<Texture> MakeLamps() {
  constexpr int side = 32;
  auto texture = std::make_unique<Texture>(int2(side));
  uint32_t rowValue = 31682556;
  Xorshift later(rowValue);
  for (int y = 0; y < side; ++y, rowValue = later.Draw()) {
    const int switchOn = std::clamp(y, 1, 28);
    // Widened to 64 bits so that the product cannot overflow. The result runs from 0 to 254; the
    // first row gets 1.
    const auto blue = static_cast<uint8_t>(uint64_t{rowValue} * 255 >> 32);
    for (int x = 0; x < side; ++x) {
      constexpr int2 flicker[] = {{0, 0}, {170, 20}, {20, 100}, {255, 255}};
      // In row 10, x is dark up to 9, flickers at 10 and 11, and is fully lit from 12 on. The
      // limits on switchOn keep the first column dark and the last two lit in every row.
      const int2 level = flicker[std::clamp(x - switchOn + 1, 0, 3)];
      texture->SetPixel(x, y, Color32(level.x, level.y, blue, 1));
    }
  }
  return texture;
}

}  // namespace Isleforge::LookTextures
