/*
 * Reads whole files into a string or a byte vector and reports failures as AssetError. The
 * functions in Assets resolve names through the current Runtime's host, while ReadWholeFile takes
 * its path as it is.
 */
#include "engine/host/Assets.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

template <class Buffer>
Buffer Read(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw AssetError(path.string(), error.message());
  // Parentheses make `size` zero elements; braces would ask for a list of two.
  Buffer content(size, 0);
  // Asking for exactly `size` bytes makes a file that has shrunk since fail here too, instead of
  // leaving zeros at the end.
  if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(content.data()), size)) {
    throw AssetError(path.string(), "it cannot be read");
  }
  return content;
}

}  // namespace

AssetError::AssetError(std::string_view asset, std::string_view problem)
    : std::runtime_error(fmt::format("The asset {} is missing or damaged: {}", asset, problem)) {}

std::filesystem::path Assets::PathOf(std::string_view name) { return Runtime::current().host.assetFolder / name; }

std::string Assets::ReadText(std::string_view name) { return Read<std::string>(PathOf(name)); }

std::vector<uint8_t> Assets::ReadBytes(std::string_view name) { return Read<std::vector<uint8_t>>(PathOf(name)); }

std::string ReadWholeFile(const std::filesystem::path& path) { return Read<std::string>(path); }

}  // namespace Engine
