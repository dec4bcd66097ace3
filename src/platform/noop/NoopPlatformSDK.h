/*
 * Declares a storage container and an SDK that satisfy the platform interfaces without any service
 * behind them. The SDK hands out the container, whose operations return failed requests, while its
 * queries answer with fixed values.
 */
#pragma once

#include "platform/BasePlatformSDK.h"

namespace VantorStudios::VantorSDK::Noop {

/// Stores nothing: every request has failed already.
class NoopStorageContainer : public BaseStorageContainer {
 public:
  using BaseStorageContainer::BaseStorageContainer;

  RequestOf<Bytes> LoadBytes(const std::string&) override;
  Request SaveBytes(const std::string&, Bytes) override;
  Request Delete(const std::string&) override;
  RequestOf<bool> FileExists(const std::string&) override;
  RequestOf<FileNames> ListFiles() override;
};

/// The back end of last resort, which supports nothing.
class NoopPlatformSDK : public BasePlatformSDK {
 public:
  // Must be called before the platform can fall back on this SDK.
  static void RegisterSelf();

  SystemIdentifier systemId() const override { return SystemIdentifier::Unknown; }
  PlatformIdentifier platformId() const override { return PlatformIdentifier::None; }
  // Null, as there is no user here; callers must check before they use it.
  IUser* User() const override { return nullptr; }
  bool IsUserSigningIn() const override { return false; }
  // Returns a failed request, not a null one, so the result can be chained or listened to as
  // usual.
  Request SignIn(SignInOptions) override;
  Request SignOut() override;

 private:
  PlatformFeature supportedFeatures() const override { return PlatformFeature::None; }
  std::unique_ptr<BaseStorageContainer> CreateContainer(const ContainerID& id) override;
};

}  // namespace VantorStudios::VantorSDK::Noop
