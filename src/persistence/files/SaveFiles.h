#pragma once

#include "engine/codecs/Bytes.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsData.h"

// The bodies of the game's files. A decoder throws `FormatError` for whatever is damaged or foreign.
namespace Isleforge {

/// MS-NRBF.
Bytes EncodeBinaryTown(const SaveData& town);
SaveData DecodeBinaryTown(ByteView file);

/// The older form of a town.
Bytes EncodeXmlTown(const SaveData& town);
SaveData DecodeXmlTown(ByteView file);

Bytes EncodeSettings(const SettingsData& settings);
SettingsData DecodeSettings(ByteView file);

std::string ToString(const SaveData::C& corner);

/// Throws unless the corners account for exactly the voxels that there are.
void CheckCounts(const SaveData& town);

}  // namespace Isleforge
