#pragma once

#include "engine/codecs/Image.h"
#include "platform/VantorSDK.h"
#include "platform/settings/ClassTypeReference.h"
#include "platform/settings/IdentifierDatabases.h"

namespace Engine {
class SceneObject;
}

namespace VantorStudios::VantorSDK::Settings {

enum class FilePathRoot { None, DataPath, PersistentDataPath, StreamingAssetsPath };

/// How a container's id enters the paths of its files.
enum class StandaloneStorageContainerBehaviour { Ignore, PrefixFilename, CreateSubdirectory };

enum class StorageConflictResolution {
  UseLongestPlaytime,
  UseOriginal,
  UseUnmerged,
  UseManual,
  UseLastKnownGood,
  UseMostRecentlySaved,
};

struct SharedPlatformSettings {
  std::optional<AchievementDatabase> achievements;
  std::optional<RichPresenceDatabase> richPresence;
  std::optional<LeaderboardsDatabase> leaderboards;
  ClassTypeReference localisationServiceType;
  /// Builds the messenger below the object that it is given.
  std::function<ISystemMessenger&(SceneObject& parent)> systemMessengerTemplate;
};

struct PlatformPlayerPrefsSettings {
  std::string playerPrefsFileName = "UserData";
};

struct StandalonePlatformSettings {
  const std::string& storageRootSuffix() const { return storageRootSuffixPc; }

  FilePathRoot storageRoot = FilePathRoot::PersistentDataPath;
  std::string storageRootSuffixPc, storageRootSuffixOsX, storageRootSuffixLinux;
  StandaloneStorageContainerBehaviour storageContainerBehaviour =
      StandaloneStorageContainerBehaviour::CreateSubdirectory;
};

struct NintendoSwitchPlatformSettings {
  std::string appId;
  std::string mountName = "SaveData";
  bool writeFrequencyLimit = true;
  int32_t writeFrequencyBudget = 32;  ///< Writes a minute.
  bool writeAmountLimit = true;
  int32_t writeAmountBudget = 16;  ///< MiB a minute.
};

struct Playstation4AgeRestriction {
  std::string country;
  int32_t ageRestriction = 0;
};

struct Playstation4PlatformSettings {
  std::string defaultSaveIconPath = "StreamingAssets/PS4SaveIcon.png";
  bool usesOnlineFeatures = false;
  int32_t defaultAgeRestriction = 0;
  std::vector<Playstation4AgeRestriction> ageRestrictions{{"en", 10}};
};

struct GameCorePlatformSettings {
  bool usesXBL = false, syncStorageOnDemand = false;

  std::string scidConsoles, msaAppIdConsoles, titleIdConsoles;
  uint32_t numericTitleIdConsoles = 0;
  std::string storeIdConsoles, wishlistStoreIdConsoles;

  std::string scidWin10, msaAppIdWin10, titleIdWin10;
  uint32_t numericTitleIdWin10 = 0;
  std::string storeIdWin10;
};

struct SteamPlatformSettings {
  uint32_t appId = 0;
  std::string wishlistURL;
};

struct GogPlatformSettings {
  std::string clientId, clientSecret, wishlistURL;
};

struct iOSPlatformSettings {
  std::string bundleId;
};

struct AndroidPlatformSettings {
  std::optional<Image> storageSnapshotImage;  ///< The cover of a cloud save, 1024 × 700; else the screen is taken.
  uint32_t appId = 0;
  std::string storageNameExtension = "VantorStudios";  ///< The container id under which cloud saves are cached.
  StorageConflictResolution storageConflictResolution = StorageConflictResolution::UseLongestPlaytime;
  FilePathRoot storageRoot = FilePathRoot::PersistentDataPath;
  StandaloneStorageContainerBehaviour storageContainerBehaviour =
      StandaloneStorageContainerBehaviour::CreateSubdirectory;
  bool useCloudSaves = false;
  bool syncCloudAndLocalData = false;
};

/// How the platform layer is set up, one block a platform. Nothing changes it while the game runs.
struct PlatformSettings {
  static constexpr std::string_view MAIN_ASSET_NAME = "MainGamePlatformSettings";

  SharedPlatformSettings shared;
  PlatformPlayerPrefsSettings playerPrefs;
  StandalonePlatformSettings standalone;
  NintendoSwitchPlatformSettings nintendoSwitch;
  Playstation4PlatformSettings playstation4;
  GameCorePlatformSettings gameCore;
  SteamPlatformSettings steam;
  GogPlatformSettings gog;
  iOSPlatformSettings ios;
  AndroidPlatformSettings android;
};

}  // namespace VantorStudios::VantorSDK::Settings
