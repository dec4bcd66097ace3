#pragma once

#include <vector>

#include "graph/ByteQube.h"

namespace Isleforge::Kit {

/// Every corner key that a town can give a cell which is not fully covered; the empty cell's comes first.
std::vector<ByteQube> LegalCornerKeys();

}  // namespace Isleforge::Kit
