/*
 * Declares the preference store that pairs in-memory maps with a queue of load and save requests.
 * Reads and writes of single keys take effect immediately, and the file follows only through
 * `Load`, `Save` and `DeleteAll`, driven by `Update`.
 */
#pragma once

#include "platform/prefs/IPlatformPlayerPrefs.h"
#include "platform/prefs/PlayerPrefsSaveData.h"
#include "platform/requests/AsyncRequestScheduler.h"

namespace VantorStudios::VantorSDK::Internal {

/// Keeps the preferences as one file of a storage container, wherever the back end puts that.
class PlatformPlayerPrefs : public IPlatformPlayerPrefs {
 public:
  static void RegisterSelf();

  using IPlatformPlayerPrefs::Load;
  Request Load(const ContainerID& container, const std::string& filename) override;
  Request Save() override;
  // Needs calling regularly: without it no queued load or save starts or finishes.
  void Update() override { scheduler.Update(); }

  Request DeleteAll() override;
  void DeleteKey(const std::string& key) override;
  bool HasKey(const std::string& key) const override;

  int GetInt(const std::string& key, int defaultValue) const override;
  float GetFloat(const std::string& key, float defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetInt(const std::string& key, int value) override { data.savedInt[key] = value; }
  void SetFloat(const std::string& key, float value) override { data.savedFloat[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { data.savedString[key] = value; }

 private:
  // Both requests keep a plain reference to this object, whose scheduler starts them.
  class PlayerPrefsLoadRequest;
  class PlayerPrefsSaveRequest;

  IStorageContainer& Storage() const;

  PlayerPrefsSaveData data;
  // Set once a load has ended, even in failure; saves fail before that.
  bool loaded = false;
  // The target of the latest `Load`, looked up by each request as it starts.
  ContainerID container;
  std::string filename;
  AsyncRequestScheduler scheduler;
};

}  // namespace VantorStudios::VantorSDK::Internal
