#pragma once

#include <vector>

#include "art/kit/plan/CellPlan.h"

namespace Isleforge::Kit {

/// Every plan that the solver may choose for a key; the empty cell's first plan is the empty module.
///
/// The solver never backtracks, so no choice may lead it into a dead end. Each is of one of two kinds:
/// - one option for a whole region or shaft (terrace, spire, crown, garden, vault, post), where every cell offers the
/// plain
///   option and all combinations with its other choices;
/// - a free option on one face (slope or ridge, a landing), where the two cells at the face always have one in common.
std::vector<CellPlan> PlansFor(const ByteQube& key);

/// Whether a post could stand under this side's column and hold it up.
bool WantsPost(const Side& side);

/// A plain run of quay wall, with nothing built on it or over it.
bool IsOpenQuay(const Side& side);

/// A plain run of roof between two eaves' worth of open air.
bool IsPlainEaves(const Side& side);

}  // namespace Isleforge::Kit
