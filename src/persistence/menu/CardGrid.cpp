/*
 * Finds the neighbouring cell for a stick push and the scroll position of a cell's row, allowing
 * for a short last row.
 */
#include "persistence/menu/CardGrid.h"

namespace Isleforge::Ui {
namespace {

constexpr float movingPush = 0.5f;
constexpr float wrappingPush = 0.7f;

int StepAlong(int place, int length, float push) {
  if (std::abs(push) <= movingPush) return place;
  const int next = place + (push > 0 ? 1 : -1);
  return std::abs(push) > wrappingPush ? Mod(next, length) : std::clamp(next, 0, length - 1);
}

}  // namespace

int CardGrid::Step(int cell, float2 direction) const {
  const int lastRow = rows() - 1;
  const int lastRowLength = count - columns * lastRow;
  const int row = cell / columns;
  const int column = StepAlong(cell % columns, row == lastRow ? lastRowLength : columns, direction.x);
  // A column missing from the last row has one row fewer. With 7 cells in 3 columns, down from
  // cell 4 wraps to cell 1.
  return column + columns * StepAlong(row, column < lastRowLength ? rows() : lastRow, direction.y);
}

float CardGrid::ScrollPositionOf(int cell) const {
  // The top row gives 1, the last row 0.
  return rows() < 2 ? 0.5f : InverseLerp(rows() - 1, 0, cell / columns);
}

}  // namespace Isleforge::Ui
