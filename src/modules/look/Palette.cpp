/*
 * Reads the town's colours from JSON into arrays and lists that other code reads directly.
 * ParseColor and ParseGlow refuse bad text themselves, while Load turns the JSON library's
 * exceptions into the same AssetError. Load appends to the two lists, so a second call on the same
 * object would double them.
 */
#include "modules/look/Palette.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/host/Assets.h"
#include "graph/VoxelType.h"

namespace Isleforge {
namespace {

constexpr std::string_view fileName = "palette.json";

Color32 ParseColor(const std::string& text) {
  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is not a hex digit, so "#12G456" leaves ptr short
  // of the end and is refused.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
    throw AssetError(fileName, text + " is not a colour");
  }
  return ToColor32(Rgb(hex));
}

Palette::Glow ParseGlow(const std::string& text) {
  if (text.empty()) return Palette::Glow::None;
  if (text == "window") return Palette::Glow::Window;
  if (text == "lamp") return Palette::Glow::Lamp;
  throw AssetError(fileName, text + " is not a kind of glow");
}

}  // namespace

void Palette::Load() try {
  const auto file = nlohmann::json::parse(Assets::ReadText(fileName));
  // Too few voxel entries make at() throw; extra ones are ignored.
  for (int type = 0; type < voxelColorCount; ++type) {
    const auto& entry = file.at("voxels").at(type);
    voxelColors[type] = ParseColor(entry.at("wall"));
    roofColors[type] = ParseColor(entry.at("roof"));
    brickWalls[type] = entry.at("brick");
  }
  stoneColor = ParseColor(file.at("stone"));
  for (const auto& entry : file.at("surfaces").items()) surfaces.push_back({entry.key(), ParseColor(entry.value())});
  for (const auto& entry : file.at("swatches")) {
    swatches.push_back({entry.at("name"), ParseColor(entry.at("color")), ParseGlow(entry.value("glow", ""))});
  }
} catch (const nlohmann::json::exception& failure) {
  throw AssetError(fileName, failure.what());
}

Color32 Palette::SurfaceColor(std::string_view name) const {
  const auto found = std::ranges::find(surfaces, name, &Swatch::name);
  if (found == surfaces.end()) throw AssetError(fileName, "it has no surface " + std::string(name));
  return found->color;
}

}  // namespace Isleforge
