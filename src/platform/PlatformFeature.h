/*
 * Defines the enums that describe platforms and their features, and the operators that combine and
 * test flags. Scoped enums have no bitwise operators of their own, so templates supply them for
 * the types that the Flags concept lists.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>

namespace VantorStudios::VantorSDK {

// A new flag needs a bit of its own and a name at that bit's position in the table of
// PlatformFeature.cpp.
enum class PlatformFeature : uint32_t {
  None = 0,
  UserManagment = 1,
  Achievements = 2,
  AchievementsWithProgress = 4,
  RichPresence = 8,
  Leaderboards = 16,
  LeaderboardsWithMetadata = 32,
  SafeArea = 64,
  ChangeUsers = 512,
  ManualForceQuit = 1024,
  ShowAchievementsUI = 2048,
  Streaming = 4096,
  OpenURL = 8192,
  Wishlist = 16384,
  LockAchievements = 32768,
};

/// A device reports the union of its families.
enum class SystemIdentifier : uint32_t {
  Unknown = 0,
  PC = 1,
  Windows = 2,
  MacOS = 4,
  Linux = 8,
  Mobile = 16,
  Android = 32,
  IOS = 64,
  Console = 128,
  XboxOneFamily = 256,
  XboxSeriesFamily = 512,
  PS4 = 1024,
  PS5 = 2048,
  Switch = 4096,
  XboxOne = 8192,
  XboxOneS = 16384,
  XboxOneX = 32768,
  XboxSeriesS = 65536,
  XboxSeriesX = 131072,
};

enum class PlatformIdentifier { None, StandalonePC, Steam, GOG, GDK, PS4, PS5, Switch, Android, IOS };

enum class SignInOptions : uint32_t { None = 0, TrySilent = 1, AllowGuests = 2 };

// PlatformIdentifier is left out because its values are consecutive numbers, not bits.
template <class T>
concept Flags = std::same_as<T, PlatformFeature> || std::same_as<T, SystemIdentifier> || std::same_as<T, SignInOptions>;

template <Flags T>
constexpr T operator|(T a, T b) {
  return T(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

template <Flags T>
constexpr T operator&(T a, T b) {
  return T(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

// True when every wanted bit is set: flags 6 contain 2, but not 10, because bit 8 is missing.
// Wanting zero is true for any flags.
template <Flags T>
constexpr bool HasAll(T flags, T wanted) {
  return (flags & wanted) == wanted;
}

class PlatformFeatureNotSupportedException : public std::runtime_error {
 public:
  explicit PlatformFeatureNotSupportedException(PlatformFeature feature);

  PlatformFeature unsupportedFeature;
};

}  // namespace VantorStudios::VantorSDK
