#pragma once

#include "engine/files/FileSystem.h"
#include "platform/android/AndroidCloudRequests.h"

namespace VantorStudios::VantorSDK::Android {

/// Copies files between the device and the cloud. What was copied before a failure stays.
class AndroidCacheFiles : public AsyncRequest {
 public:
  explicit AndroidCacheFiles(const PlatformSettings& settings);

 protected:
  bool TasksAreDone() const;

  const AndroidPlatformSettings& settings;
  const std::string rootPath;
  std::map<std::string, FileTask> tasks;  ///< By the cloud save's name.
  size_t counter = 0;                     ///< Cloud saves still to be answered for.
};

/// Uploads every local file under its bare name, after a sign-in.
class AndroidCacheFilesCloud : public AndroidCacheFiles {
 public:
  using AndroidCacheFiles::AndroidCacheFiles;

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void Upload(const std::string& name, Bytes data);

  Image savedImage;
  bool isLoading = false;
};

/// Downloads every cloud save that can be read, before a sign-out.
class AndroidCacheFilesLocal : public AndroidCacheFiles {
 public:
  using AndroidCacheFiles::AndroidCacheFiles;

 private:
  void OnStarted() override;
  void OnUpdate() override;
  void Download(const std::string& name);
  void Store(const std::string& name, const Bytes& data);

  bool listed = false;
};

}  // namespace VantorStudios::VantorSDK::Android
