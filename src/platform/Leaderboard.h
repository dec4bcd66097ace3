/*
 * Holds a ranked table in memory and shows it to the game through read-only interfaces. A back end
 * builds the concrete Leaderboard by adding columns and rows one at a time, and can then share it
 * as a LeaderboardPtr, which points to a const object and so hides the adding methods. The getters
 * return references into the object, so what they give lasts no longer than the leaderboard
 * itself.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Identifiers.h"

namespace VantorStudios::VantorSDK {

class ILeaderboardColumn {
 public:
  enum class ValueType { Int64, DateTime };

  // Lists delete their entries through this interface, which requires a virtual destructor.
  virtual ~ILeaderboardColumn() = default;

  virtual const std::string& Name() const = 0;
  virtual ValueType Type() const = 0;
};

class ILeaderboardRow {
 public:
  virtual ~ILeaderboardRow() = default;

  virtual const std::string& DisplayName() const = 0;
  virtual uint32_t Rank() const = 0;
  /// A text for each column of the leaderboard.
  virtual const std::vector<std::string>& Columns() const = 0;
};

/// A leaderboard as every back end hands it to the game.
class ILeaderboard {
 public:
  // The elements point to const interfaces, so readers of a list cannot change its entries.
  template <class T>
  using List = std::vector<std::unique_ptr<const T>>;

  virtual ~ILeaderboard() = default;

  virtual const StatID& id() const = 0;
  virtual const List<ILeaderboardColumn>& Columns() const = 0;
  virtual const List<ILeaderboardRow>& Rows() const = 0;
};

using LeaderboardPtr = std::shared_ptr<const ILeaderboard>;

namespace Internal {

class LeaderboardColumn : public ILeaderboardColumn {
 public:
  LeaderboardColumn(std::string name, ValueType type) : name(std::move(name)), type(type) {}

  const std::string& Name() const override { return name; }
  ValueType Type() const override { return type; }

 private:
  std::string name;
  ValueType type;
};

class LeaderboardRow : public ILeaderboardRow {
 public:
  LeaderboardRow(std::string displayName, uint32_t rank, std::vector<std::string> columns)
      : displayName(std::move(displayName)), rank(rank), columns(std::move(columns)) {}

  const std::string& DisplayName() const override { return displayName; }
  uint32_t Rank() const override { return rank; }
  const std::vector<std::string>& Columns() const override { return columns; }

 private:
  std::string displayName;
  uint32_t rank;
  std::vector<std::string> columns;
};

class Leaderboard : public ILeaderboard {
 public:
  explicit Leaderboard(StatID id) : statId(std::move(id)) {}

  // The pointer to the new column converts to one to the const interface, so after this call the
  // column can only be read.
  void Add(LeaderboardColumn column) { columns.push_back(std::make_unique<LeaderboardColumn>(std::move(column))); }
  // Rows keep the order in which they are added. The rank is stored and not used for sorting.
  void Add(LeaderboardRow row) { rows.push_back(std::make_unique<LeaderboardRow>(std::move(row))); }

  const StatID& id() const override { return statId; }
  const List<ILeaderboardColumn>& Columns() const override { return columns; }
  const List<ILeaderboardRow>& Rows() const override { return rows; }

 private:
  StatID statId;
  List<ILeaderboardColumn> columns;
  List<ILeaderboardRow> rows;
};

}  // namespace Internal
}  // namespace VantorStudios::VantorSDK
