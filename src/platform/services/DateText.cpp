/*
 * Turns ticks into UTC text by way of Unix seconds.
 */
#include "platform/services/DateText.h"

#include <ctime>

#include "engine/core/Clock.h"

namespace VantorStudios::VantorSDK {

std::string DateText(int64_t ticks, const char* format) {
  using Engine::Clock;
  const std::time_t seconds = ticks / Clock::ticksPerSecond - Clock::unixEpochTicks / Clock::ticksPerSecond;
  std::tm date{};
  gmtime_r(&seconds, &date);
  char text[128];
  // `strftime` returns 0 when the text does not fit, which gives an empty string.
  return {text, std::strftime(text, sizeof text, format, &date)};
}

}  // namespace VantorStudios::VantorSDK
