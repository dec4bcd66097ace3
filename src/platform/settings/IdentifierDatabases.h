/*
 * Finds, for a key of the game, the matching id in a store or console service. Each database keeps
 * two forms of the same data: the authored list, and a map built from it that all lookups use.
 * Constructing a database builds the map at once; after the list is loaded or edited,
 * `OnAfterDeserialize` must run again before lookups see the change. The getters differ only in
 * the field they pick, so they share one search in the base class.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/Identifiers.h"

namespace VantorStudios::VantorSDK::Settings {

/// Translates the game's own keys into those of each store or console service. Each database holds its authored
/// records, from which `OnAfterDeserialize` builds the map.
template <class Id, class Info>
class IdentifierDatabase {
 public:
  /// None for an unknown key.
  using ServiceId = std::optional<std::string>;

  /// The map is never written out, so there is nothing to prepare.
  void OnBeforeSerialize() {}

  // The keys come in the map's sorted order, not as authored, without blanks or duplicates.
  std::vector<Id> Keys() const {
    std::vector<Id> all;
    for (const auto& entry : database) all.push_back(entry.first);
    return all;
  }

 protected:
  /// Records with a blank key are left out; of two with one key the later wins.
  void Rebuild(const std::vector<Info>& records) {
    // Without this, a record deleted from the list would survive in the map.
    database.clear();
    for (const Info& record : records) {
      if (!IsBlank(record.key)) database[record.key] = record;
    }
  }

  template <class Field>
  std::optional<Field> Find(const Id& key, Field Info::*field) const {
    // The member pointer picks the column, so one search serves every service. Only a missing key
    // gives none: a record with a `steamAPI` but no `gogAPI` gives an empty string for GOG. The
    // result is a copy and outlives a rebuild.
    const auto found = database.find(key);
    return found == database.end() ? std::nullopt : std::optional(found->second.*field);
  }

 private:
  // Holds copies of the records, so changes to the authored list neither reach it nor invalidate
  // it.
  std::map<Id, Info> database;
};

enum class StatType { Int, Float };

/// For an achievement that follows a progress stat.
struct SteamAchievementInfo {
  std::string statName;
  StatType statType = StatType::Int;
  float minValue = 0, maxValue = 0;
};

struct AchievementInfo {
  std::string key, steamAPI;
  SteamAchievementInfo steamExtras;
  std::string gogAPI;
  // Starts at -1, so a record that leaves it out differs from one whose id is 0.
  int32_t playstation4 = -1;
  std::string gamecoreAPI, iosAPI, androidAPI;
};

class AchievementDatabase : public IdentifierDatabase<AchievementID, AchievementInfo> {
  using Info = AchievementInfo;

 public:
  explicit AchievementDatabase(std::vector<Info> records = {}) : achievements(std::move(records)) {
    OnAfterDeserialize();
  }

  void OnAfterDeserialize() { Rebuild(achievements); }

  ServiceId GetSteamAchivementID(const AchievementID& key) const { return Find(key, &Info::steamAPI); }
  SteamAchievementInfo GetSteamAchivementInfo(const AchievementID& key) const {
    // An unknown key gives the same as a record without extras: no stat name, type `Int` and a
    // range of 0 to 0.
    return Find(key, &Info::steamExtras).value_or(SteamAchievementInfo());
  }
  ServiceId GetGOGAchievementID(const AchievementID& key) const { return Find(key, &Info::gogAPI); }
  int32_t GetPS4AchievementID(const AchievementID& key) const { return Find(key, &Info::playstation4).value_or(0); }
  ServiceId GetGDKAchievementID(const AchievementID& key) const { return Find(key, &Info::gamecoreAPI); }
  ServiceId GetiOSAchievementID(const AchievementID& key) const { return Find(key, &Info::iosAPI); }
  ServiceId GetAndroidAchivementID(const AchievementID& key) const { return Find(key, &Info::androidAPI); }

  // Public for authoring, but lookups never read it.
  std::vector<Info> achievements;
};

struct LeaderboardInfo {
  std::string key;
  uint32_t ps4API = 0;
  std::string gdkAPI, iosAPI, androidAPI;
};

// Keyed by `StatID`, so a board is found by the stat that it ranks.
class LeaderboardsDatabase : public IdentifierDatabase<StatID, LeaderboardInfo> {
  using Info = LeaderboardInfo;

 public:
  explicit LeaderboardsDatabase(std::vector<Info> records = {}) : leaderboards(std::move(records)) {
    OnAfterDeserialize();
  }

  void OnAfterDeserialize() { Rebuild(leaderboards); }

  // 0 stands both for an unknown key and for a record without a number, so the caller cannot tell
  // them apart.
  uint32_t GetPS4ID(const StatID& key) const { return Find(key, &Info::ps4API).value_or(0); }
  ServiceId GetGDKID(const StatID& key) const { return Find(key, &Info::gdkAPI); }
  ServiceId GetiOSID(const StatID& key) const { return Find(key, &Info::iosAPI); }
  ServiceId GetAndroidID(const StatID& key) const { return Find(key, &Info::androidAPI); }

  std::vector<Info> leaderboards;
};

struct RichPresenceInfo {
  std::string key, steamAPI, gdkAPI, gogAPI, androidAPI;
};

// All ids here are text, so an unknown key shows as none in each getter.
class RichPresenceDatabase : public IdentifierDatabase<RichPresenceID, RichPresenceInfo> {
  using Info = RichPresenceInfo;

 public:
  explicit RichPresenceDatabase(std::vector<Info> records = {}) : richPresences(std::move(records)) {
    OnAfterDeserialize();
  }

  void OnAfterDeserialize() { Rebuild(richPresences); }

  ServiceId GetSteamRichPresenceID(const RichPresenceID& key) const { return Find(key, &Info::steamAPI); }
  ServiceId GetGOGRichPresenceID(const RichPresenceID& key) const { return Find(key, &Info::gogAPI); }
  ServiceId GetGDKRichPresenceID(const RichPresenceID& key) const { return Find(key, &Info::gdkAPI); }
  ServiceId GetAndroidRichPresenceID(const RichPresenceID& key) const { return Find(key, &Info::androidAPI); }

  std::vector<Info> richPresences;
};

}  // namespace VantorStudios::VantorSDK::Settings
