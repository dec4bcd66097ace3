/*
 * Builds text loading and saving on the byte calls that a concrete container supplies, and fails a
 * request with a blank path while it is being constructed.
 */
#include "platform/storage/StorageContainer.h"

#include "platform/requests/SimpleRequests.h"

namespace VantorStudios::VantorSDK::Internal {

RequestOf<std::string> BaseStorageContainer::LoadText(const std::string& filename) {
  const RequestOf<Bytes> bytes = LoadBytes(filename);
  const auto text = std::make_shared<EmptyAsyncRequestOf<std::string>>();
  // The text request completes only once the byte load has: an error is passed on unchanged, and
  // the bytes are converted only after a success.
  bytes->WhenComplete([bytes, text] {
    if (!bytes->succeeded()) return text->Fail(bytes->Error());
    text->Success(BaseStorageRequest::ConvertBytesToText(bytes->Result));
  });
  return text;
}

Request BaseStorageContainer::SaveText(const std::string& filename, std::string_view text) {
  return SaveBytes(filename, BaseStorageRequest::ConvertTextToBytes(text));
}

BaseStorageRequest::BaseStorageRequest(std::string path, StorageAccessMode access)
    : FilePath(std::move(path)), Access(access) {
  if (IsBlank(FilePath)) {
    Fail(std::make_exception_ptr(
        std::invalid_argument("filename is a zero-length string or contains only white space.")));
  }
}

}  // namespace VantorStudios::VantorSDK::Internal
