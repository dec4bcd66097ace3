#include "engine/files/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(const fs::path& path) {
  throw FileError(path, std::generic_category().message(errno));
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  ~OpenFile() {
    if (descriptor >= 0) close(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  const int descriptor;
};

/// Calls `transfer(offset)`, a read or a write, until `size` bytes have gone through.
template <class Transfer>
void TransferAll(const fs::path& path, size_t size, Transfer transfer) {
  for (size_t offset = 0; offset < size;) {
    const ssize_t count = transfer(offset);
    if (count == 0) throw FileError(path, "The file ended early");
    if (count < 0 && errno != EINTR) ThrowLastError(path);
    if (count > 0) offset += count;
  }
}

}  // namespace

Bytes DiskFileSystem::Read(const Path& path) {
  // Opening a pipe would otherwise wait for a writer.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  struct stat status;
  if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0) ThrowLastError(path);
  if (!S_ISREG(status.st_mode)) throw FileError(path, "Not a regular file");
  if (static_cast<uint64_t>(status.st_size) > maxReadSize) throw FileError(path, "File too large");

  Bytes content(status.st_size);
  TransferAll(path, content.size(),
              [&](size_t at) { return read(file.descriptor, &content[at], content.size() - at); });
  return content;
}

void DiskFileSystem::WriteAndFlush(const Path& path, ByteView content) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (file.descriptor < 0) ThrowLastError(path);
  TransferAll(path, content.size(),
              [&](size_t at) { return write(file.descriptor, &content[at], content.size() - at); });
  if (fsync(file.descriptor) != 0) ThrowLastError(path);
}

void DiskFileSystem::Rename(const Path& from, const Path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) ThrowLastError(to);
  // Makes the new name outlast a power cut. Not every file system can flush a folder, and the file is whole anyway.
  const OpenFile folder(to.has_parent_path() ? to.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (folder.descriptor >= 0) fsync(folder.descriptor);
}

void DiskFileSystem::Delete(const Path& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) ThrowLastError(path);
}

void DiskFileSystem::CreateFolder(const Path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) throw FileError(path, error.message());
}

bool DiskFileSystem::FileExists(const Path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool DiskFileSystem::FolderExists(const Path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::vector<std::string> DiskFileSystem::ListAll(const Path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // Skipping what may not be read spares the files beside a closed subfolder, but it would also pass over the folder
  // itself and call it empty, so that one is opened first, without the option.
  const fs::directory_iterator opened(folder, error);
  if (error == std::errc::no_such_file_or_directory) return names;
  if (error) throw FileError(folder, error.message());
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    if (FileExists(entry->path())) names.push_back(entry->path().lexically_relative(folder).generic_string());
  }
  if (error) throw FileError(folder, error.message());
  return names;
}

}  // namespace Engine
