/*
 * Serves as a platform back end on which storage and user changes fail at once. Requests come back
 * already completed, so a caller gets its error through the usual request path and needs no
 * special case.
 */
#include "platform/noop/NoopPlatformSDK.h"

#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"
#include "platform/requests/SimpleRequests.h"

namespace VantorStudios::VantorSDK::Noop {
namespace {

template <class R>
RequestOf<R> NotAvailable() {
  // The request fails inside its constructor, so `WhenComplete` on it calls back immediately and
  // `Start` does nothing.
  return std::make_shared<NoopAsyncRequestOf<R>>("Noop storage is not available");
}

}  // namespace

RequestOf<Bytes> NoopStorageContainer::LoadBytes(const std::string&) { return NotAvailable<Bytes>(); }
Request NoopStorageContainer::SaveBytes(const std::string&, Bytes) { return NotAvailable<bool>(); }
Request NoopStorageContainer::Delete(const std::string&) { return NotAvailable<bool>(); }
RequestOf<bool> NoopStorageContainer::FileExists(const std::string&) { return NotAvailable<bool>(); }
RequestOf<FileNames> NoopStorageContainer::ListFiles() { return NotAvailable<FileNames>(); }

void NoopPlatformSDK::RegisterSelf() {
  // Registers a factory only; the component is made when the factory is called with a holder
  // object.
  Platform::RegisterFallbackPlatformSDK(
      {"NoopPlatformSDK", [](SceneObject& holder) -> IPlatformSDK& { return holder.Add<NoopPlatformSDK>(); }});
}

Request NoopPlatformSDK::SignIn(SignInOptions) { return Unsupported(PlatformFeature::ChangeUsers); }

Request NoopPlatformSDK::SignOut() { return Unsupported(PlatformFeature::ChangeUsers); }

std::unique_ptr<BaseStorageContainer> NoopPlatformSDK::CreateContainer(const ContainerID& id) {
  // Making a container succeeds; the failure shows only when something is asked of it.
  return std::make_unique<NoopStorageContainer>(id, *Settings);
}

}  // namespace VantorStudios::VantorSDK::Noop
