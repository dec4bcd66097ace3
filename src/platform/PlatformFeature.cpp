/*
 * Turns a set of feature flags into readable text for the message of an exception. The exception
 * also keeps the flags themselves, so that a handler can test them without parsing the text.
 */
#include "platform/PlatformFeature.h"

#include <fmt/core.h>

#include <array>

namespace VantorStudios::VantorSDK {
namespace {

/// By bit.
constexpr std::array<std::string_view, 16> featureNames = {"UserManagment",
                                                           "Achievements",
                                                           "AchievementsWithProgress",
                                                           "RichPresence",
                                                           "Leaderboards",
                                                           "LeaderboardsWithMetadata",
                                                           "SafeArea",
                                                           "128",
                                                           "256",
                                                           "ChangeUsers",
                                                           "ManualForceQuit",
                                                           "ShowAchievementsUI",
                                                           "Streaming",
                                                           "OpenURL",
                                                           "Wishlist",
                                                           "LockAchievements"};

// Goes from the lowest bit up and joins the names of the bits that are set: 18 is 2 + 16 and gives
// "Achievements, Leaderboards". Bits above the table are ignored, and a value with none of the
// table's bits gives "None".
std::string NameOf(PlatformFeature features) {
  std::string names;
  for (size_t bit = 0; bit < featureNames.size(); ++bit) {
    // The bit number is the index into the table. Bits 7 and 8 have no enumerator, and their
    // entries keep the later names in place: 512 is bit 9, "ChangeUsers".
    if (HasAll(features, PlatformFeature(1u << bit))) names.append(names.empty() ? "" : ", ").append(featureNames[bit]);
  }
  return names.empty() ? "None" : names;
}

}  // namespace

PlatformFeatureNotSupportedException::PlatformFeatureNotSupportedException(PlatformFeature feature)
    : std::runtime_error(fmt::format("Feature {} is not supported", NameOf(feature))), unsupportedFeature(feature) {}

}  // namespace VantorStudios::VantorSDK
