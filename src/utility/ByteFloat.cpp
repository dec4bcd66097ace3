/*
 * Prints the raw bytes, not their fractions: 0.5 appears as 127.
 */
#include "utility/ByteFloat.h"

#include <fmt/core.h>

namespace Brenn::Utils {

std::string SbyteFloat3::ToString() const { return fmt::format("SbyteFloat3 ({}, {}, {})", int{x}, int{y}, int{z}); }

}  // namespace Brenn::Utils
