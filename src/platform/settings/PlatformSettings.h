/*
 * Holds the authored set-up of the platform layer as plain data. One root object owns a block of
 * shared settings, one for player prefs and one for each platform or family of platforms. Authors
 * fill in the public fields; a back end goes from the root's accessor to its block and reads the
 * values there. The accessors return fields as they stand, without checking them, so a reader must
 * cope with defaults such as an empty string or 0.
 */
#pragma once

#include "engine/codecs/Image.h"
#include "platform/VantorSDK.h"
#include "platform/settings/ClassTypeReference.h"
#include "platform/settings/IdentifierDatabases.h"

namespace Engine {
// Declared only, since `MessengerTemplate` needs no more than a reference to it.
class SceneObject;
}

namespace VantorStudios::VantorSDK::Settings {

enum class FilePathRoot { None, DataPath, PersistentDataPath, StreamingAssetsPath };

/// How a container's id enters the paths of its files.
enum class StandaloneStorageContainerBehaviour { Ignore, PrefixFilename, CreateSubdirectory };

// `GameServicesClient.h` declares this enum ahead without its values. It must stay an `enum class`
// with the default underlying type, or the two declarations no longer agree.
enum class StorageConflictResolution {
  UseLongestPlaytime,
  UseOriginal,
  UseUnmerged,
  UseManual,
  UseLastKnownGood,
  UseMostRecentlySaved,
};

/// Builds the messenger below the object that it is given.
using MessengerTemplate = std::function<ISystemMessenger&(SceneObject& parent)>;

// In each block the fields are what is authored, and the accessors what a back end reads.

struct SharedPlatformSettings {
  // The three databases are optional as a whole. A back end must test for a value before it looks
  // up a key, because dereferencing an empty `std::optional` is undefined.
  const std::optional<AchievementDatabase>& Achievements() const { return achievements; }
  const std::optional<RichPresenceDatabase>& RichPresence() const { return richPresence; }
  const std::optional<LeaderboardsDatabase>& Leaderboards() const { return leaderboards; }
  const ClassTypeReference& LocalisationServiceType() const { return localisationServiceType; }
  const MessengerTemplate& SystemMessengerTemplate() const { return systemMessengerTemplate; }

  std::optional<AchievementDatabase> achievements;
  std::optional<RichPresenceDatabase> richPresence;
  std::optional<LeaderboardsDatabase> leaderboards;
  // Names no class by default, so `CreateInstance` gives null until one is set.
  ClassTypeReference localisationServiceType;
  // Empty until set. Calling an empty `std::function` throws `std::bad_function_call`, so test it
  // first.
  MessengerTemplate systemMessengerTemplate;
};

struct PlatformPlayerPrefsSettings {
  const std::string& PlayerPrefsFileName() const { return playerPrefsFileName; }

  std::string playerPrefsFileName = "UserData";
};

struct StandalonePlatformSettings {
  FilePathRoot StorageRoot() const { return storageRoot; }
  const std::string& StorageRootSuffix() const { return storageRootSuffixPc; }
  StandaloneStorageContainerBehaviour StorageContainerBehaviour() const { return storageContainerBehaviour; }

  FilePathRoot storageRoot = FilePathRoot::PersistentDataPath;
  std::string storageRootSuffixPc, storageRootSuffixOsX, storageRootSuffixLinux;
  // The choice decides the paths of files, and nothing in this block moves files that were saved
  // under another choice.
  StandaloneStorageContainerBehaviour storageContainerBehaviour =
      StandaloneStorageContainerBehaviour::CreateSubdirectory;
};

struct NintendoSwitchPlatformSettings {
  const std::string& AppID() const { return appId; }
  const std::string& MountName() const { return mountName; }
  // Each limit is a switch and a budget, read separately. The budget keeps its number when the
  // switch is off, so a reader must ask the switch first. Nothing here counts writes.
  bool WriteFrequencyLimit() const { return writeFrequencyLimit; }
  int32_t WriteFrequencyBudget() const { return writeFrequencyBudget; }
  bool WriteAmountLimit() const { return writeAmountLimit; }
  int32_t WriteAmountBudget() const { return writeAmountBudget; }

  std::string appId;
  std::string mountName = "SaveData";
  bool writeFrequencyLimit = true;
  // If evenly spread, 32 writes a minute are one every 1.875 seconds.
  int32_t writeFrequencyBudget = 32;  ///< Writes a minute.
  bool writeAmountLimit = true;
  // With both budgets used in full, 16 MiB over 32 writes leave 0.5 MiB for each.
  int32_t writeAmountBudget = 16;  ///< MiB a minute.
};

struct Playstation4AgeRestriction {
  const std::string& Country() const { return country; }
  int32_t AgeRestriction() const { return ageRestriction; }

  // The struct is filled by position, as in `{"en", 10}`, so the country must stay ahead of the
  // age.
  std::string country;
  int32_t ageRestriction = 0;
};

struct Playstation4PlatformSettings {
  const std::string& DefaultSaveIconPath() const { return defaultSaveIconPath; }
  bool UsesOnlineFeatures() const { return usesOnlineFeatures; }
  int32_t DefaultAgeRestriction() const { return defaultAgeRestriction; }
  // Hands out the whole list; finding the entry for a country is up to the reader.
  const std::vector<Playstation4AgeRestriction>& AgeRestrictions() const { return ageRestrictions; }

  std::string defaultSaveIconPath = "StreamingAssets/PS4SaveIcon.png";
  bool usesOnlineFeatures = false;
  int32_t defaultAgeRestriction = 0;
  // Starts with one entry, not empty. Appending to the list keeps that entry, while assigning a
  // new list replaces it.
  std::vector<Playstation4AgeRestriction> ageRestrictions{{"en", 10}};
};

struct GameCorePlatformSettings {
  bool UsesXBL() const { return usesXBL; }
  bool SyncStorageOnDemand() const { return syncStorageOnDemand; }
  // This and the other ids of the block are read from the `Consoles` fields.
  const std::string& SCID() const { return scidConsoles; }
  const std::string& MSAAppId() const { return msaAppIdConsoles; }
  const std::string& TitleId() const { return titleIdConsoles; }
  uint32_t NumericTitleId() const { return numericTitleIdConsoles; }
  const std::string& StoreId() const { return storeIdConsoles; }
  const std::string& WishlistStoreId() const { return wishlistStoreIdConsoles; }

  bool usesXBL = false, syncStorageOnDemand = false;

  std::string scidConsoles, msaAppIdConsoles, titleIdConsoles;
  // Stored apart from the text `titleIdConsoles` and not derived from it, so a change to one must
  // be made in the other by hand.
  uint32_t numericTitleIdConsoles = 0;
  std::string storeIdConsoles, wishlistStoreIdConsoles;

  std::string scidWin10, msaAppIdWin10, titleIdWin10;
  uint32_t numericTitleIdWin10 = 0;
  std::string storeIdWin10;
};

struct SteamPlatformSettings {
  uint32_t AppID() const { return appId; }
  const std::string& WishlistURL() const { return wishlistURL; }

  // Stays 0 until authored.
  uint32_t appId = 0;
  std::string wishlistURL;
};

struct GogPlatformSettings {
  const std::string& ClientID() const { return clientId; }
  const std::string& ClientSecret() const { return clientSecret; }
  const std::string& WishlistURL() const { return wishlistURL; }

  std::string clientId, clientSecret, wishlistURL;
};

struct iOSPlatformSettings {
  const std::string& BundleID() const { return bundleId; }

  std::string bundleId;
};

struct AndroidPlatformSettings {
  const std::optional<Image>& StorageSnapshotImage() const { return storageSnapshotImage; }
  uint32_t AppID() const { return appId; }
  const std::string& StorageNameExtension() const { return storageNameExtension; }
  // The accessor has the same name as the enum and hides it within this struct, so the type needs
  // its `Settings::` prefix here and at the field below.
  Settings::StorageConflictResolution StorageConflictResolution() const { return storageConflictResolution; }
  FilePathRoot StorageRoot() const { return storageRoot; }
  StandaloneStorageContainerBehaviour StorageContainerBehaviour() const { return storageContainerBehaviour; }
  bool UseCloudSaves() const { return useCloudSaves; }
  bool SyncCloudAndLocalData() const { return syncCloudAndLocalData; }

  std::optional<Image> storageSnapshotImage;  ///< The cover of a cloud save, 1024 × 700; else the screen is taken.
  uint32_t appId = 0;
  std::string storageNameExtension = "VantorStudios";  ///< The container id under which cloud saves are cached.
  Settings::StorageConflictResolution storageConflictResolution =
      Settings::StorageConflictResolution::UseLongestPlaytime;
  // The same default as in the standalone block, but a separate field: changing one leaves the
  // other alone. This block has no suffix for the root.
  FilePathRoot storageRoot = FilePathRoot::PersistentDataPath;
  StandaloneStorageContainerBehaviour storageContainerBehaviour =
      StandaloneStorageContainerBehaviour::CreateSubdirectory;
  // Both switches start off. Nothing ties them together, so syncing can be on while cloud saves
  // are off, and a reader has to check both.
  bool useCloudSaves = false;
  bool syncCloudAndLocalData = false;
};

/// How the platform layer is set up, one block a platform. Nothing changes it while the game runs.
struct PlatformSettings {
  static constexpr std::string_view MAIN_ASSET_NAME = "MainGamePlatformSettings";

  // This and the accessors below return references into this object, which must outlive whoever
  // keeps one.
  const SharedPlatformSettings& Shared() const { return shared; }
  const PlatformPlayerPrefsSettings& PlayerPrefs() const { return playerPrefs; }
  const StandalonePlatformSettings& Standalone() const { return standalone; }
  const NintendoSwitchPlatformSettings& NintendoSwitch() const { return nintendoSwitch; }
  const Playstation4PlatformSettings& Playstation4() const { return playstation4; }
  const GameCorePlatformSettings& GameCore() const { return gameCore; }
  const SteamPlatformSettings& Steam() const { return steam; }
  const GogPlatformSettings& Gog() const { return gog; }
  const iOSPlatformSettings& iOS() const { return ios; }
  const AndroidPlatformSettings& Android() const { return android; }

  // The blocks are held by value, so a default `PlatformSettings` is complete and no block can be
  // null. A new platform needs its struct, a field here and an accessor above.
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
