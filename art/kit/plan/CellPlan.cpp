/*
 * Unpacks a corner key's eight bytes into four columns, pairing byte i with byte i + 4 above it,
 * and leaves the choices at their defaults.
 */
#include "art/kit/plan/CellPlan.h"

#include <algorithm>

namespace Isleforge::Kit {
namespace {

// Any value besides the four special bytes is a house's colour number.
Fill FillOf(uint8_t value) {
  switch (value) {
    case ModuleMath::emptyByte: return Fill::Empty;
    case ModuleMath::waterByte: return Fill::Water;
    case ModuleMath::groundByte: return Fill::Ground;
    case ModuleMath::anyByte: return Fill::Hidden;
    default: return Fill::House;
  }
}

}  // namespace

CellPlan::CellPlan(const ByteQube& key) {
  for (int i = 0; i < 4; i++) {
    columns[i] = {.lower = FillOf(key[i]), .upper = FillOf(key[i + 4]), .lowerColor = key[i], .upperColor = key[i + 4]};
    seaLevel |= columns[i].lower == Fill::Water;
  }
}

int CellPlan::Count(bool (Column::*test)() const) const {
  return std::ranges::count_if(columns, [test](const Column& column) { return (column.*test)(); });
}

}  // namespace Isleforge::Kit
