/*
 * Builds replacing writes, tasks and listing on the operations that derived classes supply. Write
 * fills a draft beside the target, flushes it and only then renames it, so the target's name never
 * stands for half a file. List hides drafts by their suffix.
 */
#include "engine/files/FileSystem.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::string_view draftSuffix = ".unfinished";

}  // namespace

FileError::FileError(const std::filesystem::path& path, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", path.string(), reason)) {}

void FileSystem::Write(const Path& path, ByteView content) {
  if (!path.has_filename() || FolderExists(path)) throw FileError(path, "Is a directory");
  if (path.has_parent_path()) CreateFolder(path.parent_path());
  // `a.sav` is drafted as `a.sav.unfinished`, in the same folder because a rename cannot cross
  // file systems.
  const Path draft = Path(path) += draftSuffix;
  try {
    WriteAndFlush(draft, content);
    Rename(draft, path);
  } catch (const FileError&) {
    try {
      Delete(draft);
    } catch (const FileError&) {
      // The first failure is the one to tell, and the next write replaces the draft.
    }
    throw;
  }
}

FileTask FileSystem::BeginRead(Path path) {
  // The task keeps `this`, so the file system must outlive it.
  return FileTask(std::async(launchPolicy(), [this, path = std::move(path)] { return Read(path); }));
}

FileTask FileSystem::BeginWrite(Path path, Bytes content) {
  return FileTask(std::async(launchPolicy(), [this, path = std::move(path), content = std::move(content)] {
    Write(path, content);
    return Bytes();
  }));
}

std::vector<std::string> FileSystem::List(const Path& folder) {
  std::vector<std::string> names = ListAll(folder);
  std::erase_if(names, [](const std::string& name) { return name.ends_with(draftSuffix); });
  return names;
}

}  // namespace Engine
