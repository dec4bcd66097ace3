/*
 * Fills the default town's record from a JSON asset; malformed JSON, a missing key and an
 * undecodable town all come out as an AssetError naming the asset.
 */
#include "persistence/SaveDataScripableObject.h"

#include <nlohmann/json.hpp>

#include "engine/host/Assets.h"
#include "persistence/TextSaveSystem.h"

namespace Isleforge {

// A constructor's function try block cannot swallow the exception, so no half-filled object
// survives.
SaveDataScripableObject::SaveDataScripableObject(std::string_view asset) try {
  const auto json = nlohmann::json::parse(Assets::ReadText(asset));
  const auto &camera = json.at("camera"), &sun = json.at("sun");
  SaveData& town = defaultSaveData;
  town.cam = {camera.at("pitch"), camera.at("yaw"), camera.at("zoom")};
  town.sun = {sun.at("height"), sun.at("azimuth")};
  if (!TextSaveSystem::LoadFromString(json.at("town").get<std::string>(), town.corners, town.voxels)) {
    throw AssetError(asset, "its town does not decode");
  }
} catch (const nlohmann::json::exception& failure) {
  throw AssetError(asset, failure.what());
}

}  // namespace Isleforge
