/*
 * Acts as a file system held in a map from path to content, with failures on demand. Reads,
 * changes and listings first pass through Operate, which counts down the passes and then the
 * failures.
 */
#include "engine/files/MemoryFileSystem.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
  // The added slash keeps `save2` out of `save`, as `save2/` does not start with `save/`. A path
  // is within itself.
  return (path / "").string().starts_with((folder / "").string());
}

}  // namespace

void MemoryFileSystem::FailAfter(int passing, int failing) {
  stillPassing = passing;
  stillFailing = failing;
}

void MemoryFileSystem::Operate(const Path& path) {
  // After FailAfter(2, 1) two operations pass, the third throws and the fourth passes again.
  if (stillPassing > 0) {
    --stillPassing;
  } else if (stillFailing > 0) {
    --stillFailing;
    ++failures;
    throw FileError(path, "Input/output error");
  }
}

Bytes MemoryFileSystem::Read(const Path& path) {
  Operate(path);
  const auto file = contents.find(path);
  if (file == contents.end()) throw FileError(path, "No such file or directory");
  if (file->second.size() > maxReadSize) throw FileError(path, "File too large");
  return file->second;
}

void MemoryFileSystem::WriteAndFlush(const Path& path, ByteView content) {
  Operate(path);
  contents[path].assign(content.begin(), content.begin() + content.size() / 2);
  // A second operation, so that a failure can fall between the two and leave the first half: 2
  // bytes of 5.
  Operate(path);
  contents[path].assign(content.begin(), content.end());
}

void MemoryFileSystem::Rename(const Path& from, const Path& to) {
  Operate(to);
  contents[to] = std::move(contents.at(from));
  contents.erase(from);
}

void MemoryFileSystem::Delete(const Path& path) {
  Operate(path);
  if (FolderExists(path)) throw FileError(path, "Is a directory");
  contents.erase(path);
}

void MemoryFileSystem::CreateFolder(const Path& path) {
  Operate(path);
  if (FileExists(path)) throw FileError(path, "Not a directory");
  folders.insert(path);
}

bool MemoryFileSystem::FolderExists(const Path& path) {
  // Both checks are needed: every path is within the empty one, and a file is within itself, so
  // either would otherwise pass for a folder.
  return !path.empty() && !FileExists(path) &&
         (std::ranges::any_of(folders, [&](const Path& folder) { return IsWithin(folder, path); }) ||
          std::ranges::any_of(contents, [&](const auto& file) { return IsWithin(file.first, path); }));
}

std::vector<std::string> MemoryFileSystem::ListAll(const Path& folder) {
  Operate(folder);
  std::vector<std::string> names;
  for (const auto& [path, content] : contents) {
    if (IsWithin(path, folder)) names.push_back(path.lexically_relative(folder).generic_string());
  }
  return names;
}

}  // namespace Engine
