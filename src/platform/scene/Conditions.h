#pragma once

#include <memory>
#include <vector>

#include "platform/PlatformFeature.h"

// Questions about the running back end, which scenes put together. Without a back end nothing matches.
namespace VantorStudios::VantorSDK::Utils {

struct ICondition {
  virtual ~ICondition() = default;
  virtual bool IsSatisfied() const = 0;
};

using Condition = std::shared_ptr<ICondition>;

struct AlwaysCondition : ICondition {
  bool IsSatisfied() const override { return true; }
};

struct NeverCondition : ICondition {
  bool IsSatisfied() const override { return false; }
};

struct NotCondition : ICondition {
  explicit NotCondition(Condition condition) : condition(std::move(condition)) {}
  bool IsSatisfied() const override;

  Condition condition;
};

/// A missing child is warned of, and is not satisfied.
struct GroupConditions : ICondition {
  explicit GroupConditions(std::vector<Condition> conditions = {}) : conditions(std::move(conditions)) {}

  std::vector<Condition> conditions;
};

struct AndConditions : GroupConditions {
  using GroupConditions::GroupConditions;
  bool IsSatisfied() const override;
};

struct OrConditions : GroupConditions {
  using GroupConditions::GroupConditions;
  bool IsSatisfied() const override;
};

/// Whether one of the flags will do, or all are needed.
enum class MatchMode { Any, Exact };

struct SystemMatch : ICondition {
  explicit SystemMatch(SystemIdentifier systemId = {}, MatchMode match = MatchMode::Any)
      : systemId(systemId), match(match) {}
  bool IsSatisfied() const override;

  SystemIdentifier systemId;
  MatchMode match;
};

struct PlatformMatch : ICondition {
  explicit PlatformMatch(PlatformIdentifier platformId = {}) : platformId(platformId) {}
  bool IsSatisfied() const override;

  PlatformIdentifier platformId;
};

struct FeatureMatch : ICondition {
  explicit FeatureMatch(PlatformFeature features = {}, MatchMode match = MatchMode::Exact)
      : features(features), match(match) {}
  bool IsSatisfied() const override;

  PlatformFeature features;
  MatchMode match;
};

}  // namespace VantorStudios::VantorSDK::Utils
