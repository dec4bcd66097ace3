/*
 * Answers yes-or-no questions about the running back end by walking a tree of conditions. Groups
 * and negations ask their children through one helper that tolerates null, and the flag questions
 * share one matcher that takes the back end's own test as a callable. No answer is kept, so each
 * call asks `Platform::SDK` afresh.
 */
#include "platform/scene/Conditions.h"

#include "engine/core/Log.h"
#include "platform/IPlatformSDK.h"
#include "platform/Platform.h"

namespace VantorStudios::VantorSDK::Utils {
namespace {

bool ChildIsSatisfied(const Condition& child) {
  if (!child) Log::Warning("Child condition is null!");
  return child && child->IsSatisfied();
}

/// `has` tells whether the back end has all of some flags.
template <Flags T, class Has>
bool Matches(T wanted, MatchMode mode, Has has) {
  if (!Platform::SDK) return false;
  if (mode == MatchMode::Exact) return has(wanted);
  if (mode != MatchMode::Any) {
    Log::Error("Unhandled MatchMode {}", static_cast<int>(mode));
    return false;
  }
  // Shifting out the top bit gives 0, which ends the loop after 32 flags. A `wanted` of 0b101 asks
  // for 1 and 4; an empty one matches nothing.
  for (uint32_t flag = 1; flag != 0; flag <<= 1) {
    if (HasAll(wanted, T(flag)) && has(T(flag))) return true;
  }
  return false;
}

}  // namespace

// A null child counts as unsatisfied, so its negation holds.
bool NotCondition::IsSatisfied() const { return !ChildIsSatisfied(condition); }

// An empty list is satisfied here, but not in `OrConditions`.
bool AndConditions::IsSatisfied() const { return std::ranges::all_of(conditions, ChildIsSatisfied); }

bool OrConditions::IsSatisfied() const { return std::ranges::any_of(conditions, ChildIsSatisfied); }

bool SystemMatch::IsSatisfied() const {
  return Matches(systemId, match, [](SystemIdentifier flags) { return HasAll(Platform::SDK->systemId(), flags); });
}

bool PlatformMatch::IsSatisfied() const { return Platform::SDK && Platform::SDK->platformId() == platformId; }

bool FeatureMatch::IsSatisfied() const {
  return Matches(features, match, [](PlatformFeature flags) { return Platform::SDK->AreFeaturesSupported(flags); });
}

}  // namespace VantorStudios::VantorSDK::Utils
