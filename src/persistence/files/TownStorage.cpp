/*
 * Gives access to the platform's storage container and draws random names for town files from a
 * generator seeded by the clock.
 */
#include "persistence/files/TownStorage.h"

#include "engine/core/Time.h"
#include "platform/IPlatformSDK.h"
#include "platform/Platform.h"

namespace Isleforge {
namespace {

constexpr std::string_view saveChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvxyzw0123456789";
constexpr size_t drawnLength = 16;

uint32_t Seed() {
  const auto ticks = static_cast<uint64_t>(Time::LocalTicks());
  // Folding the upper half into the lower lets all 64 bits of the time affect the seed.
  const auto folded = static_cast<uint32_t>(ticks ^ ticks >> 32);
  // From zero the generator would draw one name for ever.
  return folded != 0 ? folded : 1;
}

}  // namespace

Sdk::IStorageContainer& TownStorage() {
  if (!Sdk::Platform::SDK) throw std::logic_error("Platform is not initialized!");
  return Sdk::Platform::SDK->Storage("storage");
}

TownNames::TownNames() : random(Seed()) {}

std::string TownNames::Draw(std::string_view extension) {
  std::string drawn(drawnLength, ' ');
  // Filled from the back: the first number drawn picks the last character.
  for (size_t i = drawnLength; i-- > 0;) drawn[i] = saveChars[random.IndexBelow(saveChars.size())];
  return "Town" + drawn.append(extension);
}

}  // namespace Isleforge
