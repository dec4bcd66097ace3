#pragma once

#include <vector>

#include "art/kit/parts/Draft.h"

namespace Isleforge::Kit {

/// What runs across a face from one decoration to the next. Both cells show the same id.
enum class DecorJoin : uint16_t { None, Railing = 2, Hedge };

/// Something that a module may carry. It stands only if every face that it reaches is met from the other side.
struct Decoration {
  std::array<DecorJoin, 4> joins{};
  bool exclusive = false;  ///< Of a module's exclusive decorations only one stands, by lot.
  Draft draft;
};

/// The railings and hedges that a plan offers.
std::vector<Decoration> DecorationsFor(const CellPlan& plan);

}  // namespace Isleforge::Kit
