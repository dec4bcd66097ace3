/*
 * Formats the reference as text: index 3 with flags 21 gives "(3 5 21)".
 */
#include "modules/kit/OrientedModule.h"

#include <fmt/core.h>

namespace Isleforge::Modules {

std::string OrientedModule::ToString() const { return fmt::format("({} {} {})", moduleIndex, orientation(), flags); }

}  // namespace Isleforge::Modules
