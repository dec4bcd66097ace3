#pragma once

#include <array>
#include <cstdint>

#include "graph/ByteQube.h"
#include "modules/kit/ModuleMath.h"

namespace Isleforge::Kit {

/// What a corner of a cell holds. `Hidden` is filled, but the key does not say with what.
enum class Fill : uint8_t { Empty, Water, Ground, House, Hidden };

/// What lies on a block that has nothing above it.
enum class Top : uint8_t { None, Paving, Garden, Pitched, Spire, Steeple, Terrace };

/// A block's place in a tower that has earned a crown. A cell sees only two storeys, so the solver counts them: each
/// stage asks for the next from the block below, and the crown stands only if the tower is tall enough to answer.
enum class Stage : uint8_t {
  None,
  Belfry,  ///< The top block, whose upper half is given to a steeple.
  BelfryFoot,
  Lantern,  ///< The same for a lighthouse. The values up to `LanternFoot` count the storeys below it.
  LanternFoot = Lantern + 4,
};

constexpr bool IsUnderSteeple(Stage stage) { return stage == Stage::Belfry || stage == Stage::Lantern; }

/// The stage of the block below one at that stage. A foot asks only for one more free storey.
constexpr Stage StageBelow(Stage stage) {
  const bool last = stage == Stage::None || stage == Stage::BelfryFoot || stage == Stage::LanternFoot;
  return last ? Stage::None : static_cast<Stage>(static_cast<int>(stage) + 1);
}

/// What carries a block that has nothing below it.
enum class Underside : uint8_t { None, Vault, Timber };

/// How a pitched roof meets the next column: sloping down to it, or running its ridge up to it. A ridge that ends in
/// the open makes a gable, which may be stepped.
enum class Edge : uint8_t { None, Slope, Ridge, Stepped };

/// What is built against a straight quay wall, through the cell at sea level and the one above it.
enum class Landing : uint8_t { None, Steps, Berth };

/// A variation that does not show on any face.
enum class Extra : uint8_t { None, Dormer, MooringPosts, Outfall };

/// One quarter of a cell: the top of a lower block and the foot of an upper one.
struct Column {
  bool hasLower() const { return lower != Fill::Empty; }
  bool hasUpper() const { return upper != Fill::Empty; }
  bool clear() const { return !hasLower() && !hasUpper(); }
  bool openGround() const { return lower == Fill::Ground && !hasUpper(); }
  bool roof() const { return lower == Fill::House && !hasUpper(); }
  bool overhang() const { return !hasLower() && hasUpper(); }
  bool sloped() const { return top == Top::Pitched || top == Top::Spire || top == Top::Steeple; }

  Fill lower = Fill::Empty;
  Fill upper = Fill::Empty;
  uint8_t lowerColor = 0;  ///< The key's value: good only for comparing with another.
  uint8_t upperColor = 0;

  Top top = Top::None;
  Stage stage = Stage::None;  ///< Of the column's highest block.
  Underside underside = Underside::None;
  std::array<Edge, 4> edges{};  ///< By the index of the next column.
  bool post = false;
};

/// Everything that decides one module: a corner key, and the choices made for it.
struct CellPlan {
  explicit CellPlan(const ByteQube& key);

  int Count(bool (Column::*test)() const) const;

  std::array<Column, 4> columns;
  bool seaLevel = false;  ///< The lowest cell of a square, with water below and ground above.
  Landing landing = Landing::None;
  Extra extra = Extra::None;
};

/// The lower or the upper blocks of a cell.
enum class Layer : uint8_t { Lower, Upper };

/// One of the two inner sides of a column; a cell has eight, one for each orientation. Every part of the kit is drawn
/// once, for the side whose column is x, z > 0 and whose wall is the plane x = 0:
///
///               z = 127: the cell's face
///        across | self
///      ---------+------- x
///      diagonal | beside
class Side {
 public:
  Side(const CellPlan& plan, int orientation) : plan(plan), orientation(orientation) {}

  const Column& self() const { return plan.columns[IndexOf(2)]; }
  const Column& across() const { return plan.columns[IndexOf(3)]; }
  const Column& beside() const { return plan.columns[IndexOf(1)]; }
  const Column& diagonal() const { return plan.columns[IndexOf(0)]; }
  int column() const { return IndexOf(2); }
  Edge edge() const { return self().edges[IndexOf(3)]; }
  /// The cell's face that this side's wall runs into.
  int face() const { return ModuleMath::orientations[orientation].GetSideTransform0(2); }

  /// True for one of a column's two sides, for one of two sides that meet, and in one of the two cells at a face.
  bool leading() const { return !ModuleMath::orientations[orientation].inverted; }

  /// The column's other side.
  Side Other() const { return Turned(7); }
  /// The side of `beside` that carries this wall straight on.
  Side Onward() const { return Turned(4); }
  /// The side of `diagonal` that meets this wall in an inner corner.
  Side Inward() const { return Turned(5); }

  /// Whether the layer has a wall here, and whether that wall is straight or turns an outer corner at the centre.
  bool HasWall(Layer layer) const { return Holds(self(), layer) && !Holds(across(), layer); }
  bool IsStraight(Layer layer) const { return HasWall(layer) && Onward().HasWall(layer); }
  bool IsCorner(Layer layer) const { return HasWall(layer) && Other().HasWall(layer) && !Holds(diagonal(), layer); }

  static bool Holds(const Column& column, Layer layer) {
    return layer == Layer::Lower ? column.hasLower() : column.hasUpper();
  }

  const CellPlan& plan;
  int orientation;

 private:
  int IndexOf(int corner) const { return ModuleMath::orientations[orientation].cornerTransform1[corner]; }
  Side Turned(int by) const { return {plan, ModuleMath::MulOrientations(orientation, by)}; }
};

/// Whether any of the cell's eight sides passes the test.
template <class Test>
bool AnySide(const CellPlan& plan, Test test) {
  for (int orientation = 0; orientation < 8; orientation++) {
    if (test(Side(plan, orientation))) return true;
  }
  return false;
}

}  // namespace Isleforge::Kit
