#pragma once

#include <map>
#include <string>

#include "art/icons/Pen.h"

namespace Art::Icons {

using IconSet = std::map<std::string, Shape>;

/// Every icon of the game, by name.
IconSet DrawIcons();

}  // namespace Art::Icons
