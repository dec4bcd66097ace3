#pragma once

#include "platform/storage/StorageContainer.h"
#include "utility/Xorshift.h"
#include "world/Isleforge.h"

namespace Isleforge {

namespace Sdk = VantorStudios::VantorSDK;

inline constexpr const char* settingsFileName = "Sett.ings";

/// The container of the towns and the settings.
Sdk::IStorageContainer& TownStorage();

/// Draws names for new town files.
class TownNames {
 public:
  /// Seeded from the local time.
  TownNames();

  /// "Town", sixteen letters and digits, and the extension.
  std::string Draw(std::string_view extension);

 private:
  Xorshift random;
};

}  // namespace Isleforge
