#pragma once

#include "art/kit/plan/CellPlan.h"

namespace Isleforge::Kit {

/// The cheapest plan that fits wins, and cells with a cheaper plan choose before their neighbours.
int CostOf(const CellPlan& plan);

/// How many lots a plan in one of its quarter turns draws against others of the same cost: it is listed that many
/// times, and each entry gets its own position noise. That noise nearly repeats after five entries, so five lots are
/// about even and later ones rare.
int WeightOf(const CellPlan& plan, int turn);

}  // namespace Isleforge::Kit
