/*
 * Turns backslashes into slashes before a name is checked, normalised or split, so that all three
 * agree on where its folders end, and maps a path root to a folder of the host.
 */
#include "platform/storage/StoragePaths.h"

#include <algorithm>
#include <filesystem>

#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "platform/settings/PlatformSettings.h"

namespace VantorStudios::VantorSDK {
namespace {

std::filesystem::path AsPath(std::string_view name) {
  std::string text(name);
  std::ranges::replace(text, '\\', '/');
  return text;
}

}  // namespace

bool StaysInContainer(std::string_view name) {
  const std::filesystem::path path = AsPath(name);
  // Where the system has no drive letters, "C:/x" counts as a relative path, so the colon is
  // looked for by hand.
  const bool hasDrive = name.size() > 1 && name[1] == ':';
  // Steps are compared whole: "a/../b" is refused although it would normalise to "b", while "a..b"
  // passes.
  return !path.has_root_path() && !hasDrive && name.find('\0') == name.npos &&
         std::none_of(path.begin(), path.end(), [](const auto& step) { return step == ".."; });
}

std::string NormalName(std::string_view name) { return AsPath(name).lexically_normal().generic_string(); }

std::string FileNamePart(std::string_view name) { return AsPath(name).filename().string(); }

std::string Settings::FilePathRootExtensions::Path(FilePathRoot root, std::string_view suffix) {
  const Host& host = Runtime::current().host;
  switch (root) {
    case FilePathRoot::DataPath: return host.assetFolder.parent_path().string().append(suffix);
    case FilePathRoot::PersistentDataPath: return host.persistentDataFolder.string().append(suffix);
    case FilePathRoot::StreamingAssetsPath: return host.assetFolder.string().append(suffix);
    default: return {};
  }
}

}  // namespace VantorStudios::VantorSDK
