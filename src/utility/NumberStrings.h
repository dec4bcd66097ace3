#pragma once

#include <string>

namespace Brenn::Utils::NumberStrings {

/// The number in decimal, made only the first time that it is asked for. Valid until the game ends.
const std::string& Get(int number);

}  // namespace Brenn::Utils::NumberStrings
