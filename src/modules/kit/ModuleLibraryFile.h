#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "modules/kit/ModuleLibrary.h"

/// The stored form of a module library.
namespace Isleforge::Modules::ModuleLibraryFile {

inline constexpr const char* assetName = "modules.kit";

std::vector<uint8_t> Write(const ModuleLibrary& library);

/// Fills the library and sets it up. Every index in it is then in range: anything else throws `AssetError`.
void Read(std::span<const uint8_t> bytes, ModuleLibrary& library);
/// Reads the library that ships with the game.
void Load(ModuleLibrary& library);

}  // namespace Isleforge::Modules::ModuleLibraryFile
