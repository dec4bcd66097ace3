#pragma once

#include <cstdint>
#include <string>

namespace VantorStudios::VantorSDK {

/// Writes a time, in ticks of 100 ns since 0001-01-01, in a format of `strftime`: by default the locale's own.
std::string DateText(int64_t ticks, const char* format = "%x %X");

}  // namespace VantorStudios::VantorSDK
