#include "platform/storage/LocalFileRequests.h"

#include "engine/scene/Runtime.h"

namespace VantorStudios::VantorSDK::Internal {
namespace {

FileSystem& Files() { return Runtime::current().files; }

}  // namespace

void LocalFileStorageRequest::OnUpdate() {
  // However fast the disk is, a transfer never ends in the update that started it.
  if (!std::exchange(justStarted, false) && task.done()) OnTaskFinish(task.Finish());
}

void LocalFileLoadStorageRequest::OnStarted() { task = Files().BeginRead(FilePath); }

void LocalFileSaveStorageRequest::OnStarted() { task = Files().BeginWrite(FilePath, std::move(bytes)); }

void LocalFileDeleteStorageRequest::OnStarted() {
  Files().Delete(FilePath);
  Success();
}

void LocalFileCheckIfFileExists::OnStarted() { Success(Files().FileExists(filePath)); }

void LocalFileListFiles::OnStarted() { Success(Files().List(rootPath)); }

}  // namespace VantorStudios::VantorSDK::Internal
