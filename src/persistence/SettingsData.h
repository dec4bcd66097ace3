#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Isleforge {

/// The player's settings. The save system owns the live record; call its `SetSettingsDirty` after each change.
class SettingsData {
 public:
  static constexpr int32_t currentVersion = 1;

  struct Axis {
    bool rotationXInverted = false;
    bool rotationYInverted = false;
    bool operator==(const Axis&) const = default;
  };

  struct Screenshot {
    std::string path;  ///< The chosen folder; empty for the default one.
    int32_t x = 2048, y = 2048;
    bool operator==(const Screenshot&) const = default;
  };

  struct ObjExport {
    std::string path;  ///< The last folder; empty for the default one.
    bool operator==(const ObjExport&) const = default;
  };

  bool operator==(const SettingsData&) const = default;

  int32_t version = 0;
  std::optional<std::string> lastSave;  ///< The current town's name in the storage container.
  uint8_t currentColor = 0;
  uint8_t audioVolume = 255;  ///< Bits 0 to 6: the level. Bit 7: sound is on.
  bool antiAliasing = true;
  Axis axis;
  bool vSync = false;
  bool fullscreen = true;
  std::string language;  ///< Empty for the system's.
  Screenshot screenshot;
  ObjExport objExport;
};

}  // namespace Isleforge
