/*
 * Turns a JSON asset into the hand-made patches and the lists that name them by index, and draws
 * patches from those lists. The patches are read first, because each list entry is checked against
 * their number. A missing key, a wrong type or a broken rule throws during reading and reaches the
 * caller as an `AssetError` that names the asset.
 */
#include "world/grid/CustomGridLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/host/Assets.h"

namespace Isleforge::Quads::GridGeneration {
namespace {

using nlohmann::json;

void Require(bool holds, const char* problem) {
  if (!holds) throw std::runtime_error(problem);
}

void AppendFaces(const json& faces, size_t cornerCount, CustomGridPatch& patch) {
  for (const json& face : faces) {
    Require(face.size() == cornerCount, "a face has the wrong number of corners");
    for (const size_t corner : face) {
      // Checked before the cast to a byte, which could cut a wrong index down to one that exists.
      // A negative index becomes a huge `size_t` and fails here too.
      Require(corner < patch.verts.size(), "a face names a vertex that is not there");
      patch.quads.push_back(static_cast<uint8_t>(corner));
    }
  }
}

CustomGridPatch ReadPatch(const json& source) {
  CustomGridPatch patch{.subdivisions = source.at("subdivisions")};
  Require(patch.subdivisions >= 1 && patch.subdivisions <= 3, "a patch needs one to three subdivisions");
  for (const json& vert : source.at("verts")) patch.verts.emplace_back(vert.at(0).get<int>(), vert.at(1).get<int>());
  AppendFaces(source.at("triangles"), 3, patch);
  // Taken between the two calls, so it marks where the triangles end: two triangles give a cutoff
  // of 6.
  patch.quadTriCutoff = static_cast<uint16_t>(patch.quads.size());
  AppendFaces(source.at("quads"), 4, patch);
  return patch;
}

}  // namespace

CustomGridLibrary CustomGridLibrary::Load(std::string_view asset) {
  const std::string text = Assets::ReadText(asset);
  try {
    const json source = json::parse(text, nullptr, true, /*ignore_comments=*/true);
    CustomGridLibrary library;
    for (const json& patch : source.at("patches")) library.allCustomPatches.push_back(ReadPatch(patch));

    const auto readList = [&](const char* name) {
      const auto list = source.at(name).get<std::vector<uint8_t>>();
      Require(!list.empty(), "a list is empty");
      for (const uint8_t entry : list) {
        Require(entry == procedural || entry < library.allCustomPatches.size(), "a list names an unknown patch");
      }
      return list;
    };
    library.genericPatches = readList("genericPatches");
    library.straightPatches = readList("straightPatches");
    library.centroidPatches = readList("centroidPatches");
    library.centroidCurvePatches = readList("centroidCurvePatches");
    return library;
  } catch (const std::exception& failure) {
    throw AssetError(asset, failure.what());
  }
}

// The pointer leads into `allCustomPatches`, so it holds only while the library lives and that
// vector stays unchanged.
const CustomGridPatch* CustomGridLibrary::GetRandom(const std::vector<uint8_t>& list, Xorshift& random) const {
  const uint8_t entry = list.at(random.IndexBelow(list.size()));
  return entry == procedural ? nullptr : &allCustomPatches.at(entry);
}

}  // namespace Isleforge::Quads::GridGeneration
