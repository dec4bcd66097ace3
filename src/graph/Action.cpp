/*
 * Turns one recorded voxel change into readable text: where it happened, then old type to new.
 */
#include "graph/Action.h"

#include <fmt/core.h>

namespace Isleforge {

std::string Action::ToString() const {
  return fmt::format("({}, {}, {}) {} -> {}", hexPos.x, hexPos.y, height, Isleforge::ToString(inType),
                     Isleforge::ToString(outType));
}

}  // namespace Isleforge
