#include "persistence/MetaSave.h"

#include <tuple>

#include "engine/codecs/Image.h"
#include "engine/render/Texture.h"
#include "persistence/SaveCamera.h"
#include "persistence/SaveSystem.h"
#include "persistence/TextSaveSystem.h"
#include "platform/storage/StoragePaths.h"

namespace Isleforge {
namespace {

constexpr int maxThumbnailSide = 2 * SaveCamera::saveTexSize;
/// What a card shows of a town that has no picture: open sea.
constexpr Image::Pixel blankThumbnail{122, 178, 184, 255};

}  // namespace

MetaSave::MetaSave(SaveSystem& saveSystem, int number)
    : texture(std::make_shared<Texture>(int2(1))), saveSystem(saveSystem), number(number) {}

int MetaSave::CompareTo(const MetaSave& other) const {
  const auto order = std::tuple(isBroken(), other.lastFileWriteTime, number) <=>
                     std::tuple(other.isBroken(), lastFileWriteTime, other.number);
  return (order > 0) - (order < 0);
}

std::string MetaSave::GetSaveString() const {
  if (!saveData.saveString.empty()) return saveData.saveString;
  return TextSaveSystem::SaveToString(saveData.corners, saveData.voxels);
}

void MetaSave::SaveThis() { saveSystem.SaveMetaSaveToDisk(*this, false); }

void MetaSave::SetPath(std::string name) {
  path = std::move(name);
  fileName = VantorStudios::VantorSDK::FileNamePart(path);
  isBin = path.ends_with(SaveSystem::binaryExtension);
}

void MetaSave::ResetPooledObject() {
  lastFileWriteTime = 0;
  lastDiskSyncTime = lastTextureLoadTime = lastSaveDataTime = -1;
  existsOnDisk = false;
  saveData = {};
  SetPath("");
}

void MetaSave::DecodeThumbnail() {
  const Image image = DecodeJpeg(saveData.bigJpg, maxThumbnailSide).value_or(Image(1, 1, blankThumbnail));
  *texture = Texture({image.width, image.height}, TextureFormat::Rgba8, Filter::Trilinear);
  texture->SetBytes({image.data(), image.pixels.size() * sizeof(Image::Pixel)});
}

}  // namespace Isleforge
