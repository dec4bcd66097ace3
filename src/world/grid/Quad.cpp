/*
 * Formats a quad as text in two lines, its corners' hex positions first and their plane positions
 * below.
 */
#include "world/grid/Quad.h"

#include <fmt/core.h>

namespace Isleforge::Quads {

std::string Quad::ToString() const {
  const auto text = [](auto point) { return fmt::format("({}, {})", point.x, point.y); };
  return fmt::format("Quad ({},{},{},{})\n({},{},{},{})", text(v[0]), text(v[1]), text(v[2]), text(v[3]), text(p[0]),
                     text(p[1]), text(p[2]), text(p[3]));
}

}  // namespace Isleforge::Quads
