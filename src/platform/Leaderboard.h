#pragma once

#include <cstdint>
#include <vector>

#include "platform/Identifiers.h"

namespace VantorStudios::VantorSDK::Internal {

struct LeaderboardColumn {
  enum class Type { Int64, DateTime };

  std::string name;
  Type type = Type::Int64;
};

struct LeaderboardRow {
  std::string displayName;
  uint32_t rank = 0;
  std::vector<std::string> columns;
};

/// A leaderboard as every back end hands it to the game.
struct Leaderboard {
  StatID id;
  std::vector<LeaderboardColumn> columns;
  std::vector<LeaderboardRow> rows;
};

}  // namespace VantorStudios::VantorSDK::Internal
