/*
 * Keeps preferences in memory and moves them to and from one storage file through queued requests.
 * Getters and setters touch only the maps; `Load` replaces all of them when its chain reaches the
 * callback, and `Save` queues a request that writes them. Requests advance only through `Update`,
 * and a save is refused until a load has finished.
 */
#include "platform/prefs/PlatformPlayerPrefs.h"

#include "engine/core/Log.h"
#include "platform/IPlatformSDK.h"
#include "platform/Platform.h"
#include "platform/requests/AsyncRequestChain.h"
#include "platform/storage/StorageContainer.h"

namespace VantorStudios::VantorSDK::Internal {
namespace {

template <class T>
T ValueOr(const std::map<std::string, T>& entries, const std::string& key, const T& defaultValue) {
  const auto found = entries.find(key);
  // A key stored under another type counts as missing: after `SetFloat("volume", 0.5f)`,
  // `GetInt("volume", 3)` gives 3.
  return found == entries.end() ? defaultValue : found->second;
}

}  // namespace

class PlatformPlayerPrefs::PlayerPrefsLoadRequest : public AsyncRequestOf<PlayerPrefsSaveData> {
 public:
  explicit PlayerPrefsLoadRequest(const PlatformPlayerPrefs& prefs) : prefs(prefs) {}

 private:
  void OnStarted() override {
    // `Storage()` may throw when there is no SDK. As this runs inside `Start`, the exception
    // becomes the error of the request.
    const RequestOf<Bytes> load = prefs.Storage().LoadBytes(prefs.filename);
    // `Resume` keeps this request alive until storage answers and turns an exception from
    // `Deserialize` into a failure.
    load->WhenComplete(Resume([this, load] {
      load->succeeded() ? Success(PlayerPrefsSaveData::Deserialize(load->Result)) : Fail(load->Error());
    }));
  }

  const PlatformPlayerPrefs& prefs;
};

class PlatformPlayerPrefs::PlayerPrefsSaveRequest : public AsyncRequest {
 public:
  explicit PlayerPrefsSaveRequest(const PlatformPlayerPrefs& prefs) : prefs(prefs) {}

 private:
  void OnStarted() override {
    IStorageContainer& storage = prefs.Storage();
    // Keeps a save made before any load from replacing the stored file with empty data.
    if (!prefs.loaded) return Fail("Data was never loaded!");
    // The data is serialized when the request starts, not when `Save` is called, so a value set in
    // between is written too.
    const Request save = storage.SaveBytes(prefs.filename, prefs.data.Serialize());
    save->WhenComplete(Resume([this, save] { save->succeeded() ? Success() : Fail(save->Error()); }));
  }

  const PlatformPlayerPrefs& prefs;
};

void PlatformPlayerPrefs::RegisterSelf() {
  Platform::RegisterPlayerPrefsType({"PlatformPlayerPrefs", [] { return std::make_shared<PlatformPlayerPrefs>(); }});
}

IStorageContainer& PlatformPlayerPrefs::Storage() const {
  if (!Platform::SDK) throw std::runtime_error("Platform is not initialized!");
  return Platform::SDK->Storage(container);
}

Request PlatformPlayerPrefs::Load(const ContainerID& fromContainer, const std::string& fromFile) {
  // Must come before the container and filename change: queued saves read both when they start and
  // would otherwise write to the new file.
  scheduler.AbortAll();
  container = fromContainer;
  filename = fromFile;
  // The callback runs after a failed load as well. `Result` is then still empty, so the old
  // preferences are dropped, and `loaded` is set so that saving works from there. An aborted chain
  // is not stepped again and leaves the data alone.
  const Request chain = std::make_shared<PlayerPrefsLoadRequest>(*this)->ContinueWithResult([this](auto& load) {
    if (!load.succeeded()) Log::Warning("Loading player prefs failed, using default data");
    data = std::move(load.Result);
    loaded = true;
  });
  scheduler.Schedule(chain);
  return chain;
}

Request PlatformPlayerPrefs::Save() { return scheduler.Add<PlayerPrefsSaveRequest>(*this); }

Request PlatformPlayerPrefs::DeleteAll() {
  // Memory is cleared at once, while the file changes only when the queued save runs.
  data = {};
  return Save();
}

void PlatformPlayerPrefs::DeleteKey(const std::string& key) {
  data.savedInt.erase(key);
  data.savedFloat.erase(key);
  data.savedString.erase(key);
}

bool PlatformPlayerPrefs::HasKey(const std::string& key) const {
  return data.savedInt.contains(key) || data.savedFloat.contains(key) || data.savedString.contains(key);
}

int PlatformPlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
  return ValueOr(data.savedInt, key, defaultValue);
}

float PlatformPlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
  return ValueOr(data.savedFloat, key, defaultValue);
}

std::string PlatformPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
  return ValueOr(data.savedString, key, defaultValue);
}

}  // namespace VantorStudios::VantorSDK::Internal
