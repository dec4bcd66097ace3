#pragma once

#include <map>
#include <string>

#include "engine/codecs/Bytes.h"
#include "platform/VantorSDK.h"

namespace VantorStudios::VantorSDK::Internal {

/// The preferences and their file: three counts, then the integer, float and string entries.
struct PlayerPrefsSaveData {
  Bytes Serialize() const;
  /// Throws `FormatError`.
  static PlayerPrefsSaveData Deserialize(ByteView file);

  std::map<std::string, int32_t> savedInt;
  std::map<std::string, float> savedFloat;
  std::map<std::string, std::string> savedString;
};

}  // namespace VantorStudios::VantorSDK::Internal
