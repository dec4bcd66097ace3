/*
 * Sends each line to the newest `LogCapture`, or to stderr when there is none. Captures form a
 * stack linked through `outer`, with `capture` at its top.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Engine {
namespace {

LogCapture* capture = nullptr;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  if (capture) {
    capture->lines.emplace_back(line);
    if (level == LogLevel::Error) capture->errors.emplace_back(line);
    return;
  }
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() : outer(std::exchange(capture, this)) {}

// Restores what was current at construction, so nested captures must end in reverse order.
LogCapture::~LogCapture() { capture = outer; }

bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
  lines.clear();
  errors.clear();
}

}  // namespace Engine
