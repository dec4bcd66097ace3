#pragma once

#include <stdexcept>

#include "support/TownChecks.h"

// Checks that throw, for the fixtures that the tools share with the tests.
namespace Isleforge {

inline void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::logic_error(std::string(otherwise));
}

inline void RequireNone(const Problems& problems) {
  if (!problems.empty()) throw std::logic_error(problems.front());
}

}  // namespace Isleforge
