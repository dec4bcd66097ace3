#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Writes lines to stderr, or to the newest living `LogCapture`. Main thread only.
namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Collects what is logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Whether a line of any level holds `text`.
  bool Contains(std::string_view text) const;
  void Clear();

  std::vector<std::string> lines;   ///< Of every level.
  std::vector<std::string> errors;  ///< Of level `Error`.

 private:
  LogCapture* outer;
};

}  // namespace Engine
