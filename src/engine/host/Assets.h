#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// An asset is missing or damaged. Thrown while a scene is built, it ends the game with its message.
class AssetError : public std::runtime_error {
 public:
  AssetError(std::string_view asset, std::string_view problem);
};

/// The read-only files that ship with the game, named from the running host's asset folder: "shaders/Sea.glsl".
namespace Assets {

std::filesystem::path PathOf(std::string_view name);
std::string ReadText(std::string_view name);
std::vector<uint8_t> ReadBytes(std::string_view name);

}  // namespace Assets

/// Reads a whole file that is known to be ours; throws `AssetError` if it cannot.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace Engine
