#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Isleforge {

/// The characters of a town's text. A character's value is its place in the alphabet.
struct TextSaveAlphabet {
  // "w" stands after "z". Texts that players have shared depend on it.
  static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvxyzw0123456789_-";
  static constexpr int baseLength = 64;

  /// By byte; -1 for those that are not in the alphabet.
  static constexpr std::array<int8_t, 256> alphabetDict = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (int8_t value = 0; value < baseLength; ++value) values[alphabet[value]] = value;
    return values;
  }();
};

}  // namespace Isleforge
