#pragma once

#include <array>

namespace Isleforge::Ui {

/// The lines of the credits.
struct CreditsData {
  static constexpr std::array firstNames{"The Quaysmith project"};

  /// The libraries that the game stands on.
  static constexpr std::array vantorHouse{
      "SDL",           "OpenGL ES", "OpenAL Soft",         "FreeType", "GLM", "libpng",
      "libjpeg-turbo", "pugixml",   "JSON for Modern C++", "{fmt}",
  };

  static constexpr std::array specialThanks{
      "Comfortaa (SIL Open Font License)", "Mesa", "Zenity", "CMake & Ninja", "GoogleTest", "Debian",
  };
};

}  // namespace Isleforge::Ui
