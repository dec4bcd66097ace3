/*
 * Stamps a queue entry with its cell's mark and generation, and compares them again later; an odd
 * generation is never live.
 */
#include "modules/solver/Propagation.h"

#include "graph/Qube.h"

namespace Isleforge::Modules {

Propagation Propagation::Of(Qube& qube, uint8_t faces) {
  return {&qube, qube.lastPropagation, qube.existanceIndex, faces};
}

bool Propagation::live() const { return existanceIndex == qube->existanceIndex && existanceIndex % 2 == 0; }

bool Propagation::current() const { return live() && propagationIndex == qube->lastPropagation; }

}  // namespace Isleforge::Modules
