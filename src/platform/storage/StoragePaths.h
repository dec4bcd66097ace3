#pragma once

#include <string>
#include <string_view>

#include "platform/VantorSDK.h"

namespace VantorStudios::VantorSDK {

/// Whether a file name is relative and free of "..". Names come from settings files and the cloud.
bool StaysInContainer(std::string_view name);
/// The one spelling of a name, with '/' between folders.
std::string NormalName(std::string_view name);
/// What follows the last separator.
std::string FileNamePart(std::string_view name);

namespace Settings {

enum class FilePathRoot;

namespace FilePathRootExtensions {

/// The root's folder, followed directly by the suffix; empty for `None`.
std::string Path(FilePathRoot root, std::string_view suffix = {});

}  // namespace FilePathRootExtensions
}  // namespace Settings
}  // namespace VantorStudios::VantorSDK
