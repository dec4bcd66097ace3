#pragma once

#include "platform/Identifiers.h"
#include "platform/VantorSDK.h"

namespace VantorStudios::VantorSDK {

/// Small preferences by key. Nothing is saved unasked, and one key may hold a value of each type.
class IPlatformPlayerPrefs {
 public:
  virtual ~IPlatformPlayerPrefs() = default;

  Request Load() { return Load("SaveData", "PlayerPrefs"); }
  /// Aborts what is still queued. After a failed load the store is empty.
  virtual Request Load(const ContainerID& container, const std::string& filename) = 0;
  virtual Request Save() = 0;
  virtual void Update() = 0;

  /// Saves too.
  virtual Request DeleteAll() = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual bool HasKey(const std::string& key) const = 0;

  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
};

}  // namespace VantorStudios::VantorSDK
