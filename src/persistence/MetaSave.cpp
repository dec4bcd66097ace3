/*
 * Keeps one save-list entry's derived data in step with its record: its rank in the list, its text
 * form, its thumbnail and the parts of its path. Writing is left to the `SaveSystem`. The
 * thumbnail is decoded when a different size is asked for, and a pooled entry is wiped for its
 * next town.
 */
#include "persistence/MetaSave.h"

#include <array>
#include <bit>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "persistence/SaveSystem.h"
#include "persistence/TextSaveSystem.h"
#include "persistence/files/Thumbnail.h"
#include "platform/storage/StoragePaths.h"

namespace Isleforge {
namespace {

// Each state is one bit, so its position is the index: 32 has five trailing zeros and gives
// "FailedToLoad".
std::string_view NameOf(MetaSave::State state) {
  constexpr std::array byBit = {"Unclear",          "NeedsUpdating", "UpToDate",          "NotYetSaved",
                                "NewFromDuplicate", "FailedToLoad",  "DidNotExistOnDisk", "Deleted"};
  return byBit.at(std::countr_zero(static_cast<unsigned>(state)));
}

}  // namespace

MetaSave::MetaSave(SaveSystem& saveSystem, int number)
    : texture(std::make_shared<Texture>(BlankThumbnail())), saveSystem(saveSystem), number(number) {}

int MetaSave::CompareTo(const MetaSave& other) const {
  // The write times are swapped between the two sides, which puts the newer first, while `number`
  // ascends.
  const auto order = std::tuple(isBroken(), other.lastFileWriteTime, number) <=>
                     std::tuple(other.isBroken(), lastFileWriteTime, other.number);
  return (order > 0) - (order < 0);
}

std::string MetaSave::GetSaveString() const {
  if (!saveData.saveString.empty()) return saveData.saveString;
  return TextSaveSystem::SaveToString(saveData.corners, saveData.voxels);
}

void MetaSave::SaveThis() { saveSystem.SaveMetaSaveToDisk(*this, false); }

void MetaSave::SetThumbnailSide(int pixels) {
  if (std::exchange(wantedSide, pixels) != pixels) DecodeTexture();
}

// Assigns into the existing texture, so that holders of the pointer see the new picture.
void MetaSave::DecodeTexture() { *texture = wantedSide > 0 ? DecodeThumbnail(saveData, wantedSide) : BlankThumbnail(); }

void MetaSave::SetPath(std::string name) {
  path = std::move(name);
  fileName = VantorStudios::VantorSDK::FileNamePart(path);
  isBin = path.ends_with(SaveSystem::binaryExtension);
}

void MetaSave::ResetPooledObject() {
  if (!shouldBeInPool()) Log::Error("MetaSave is not in the pool: {}", NameOf(state));
  lastFileWriteTime = 0;
  lastDiskSyncTime = lastTextureLoadTime = lastSaveDataTime = -1;
  existsOnDisk = false;
  saveData = {};
  SetPath("");
}

}  // namespace Isleforge
