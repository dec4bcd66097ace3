#pragma once

#include <cstdint>

namespace Brenn::Utils {

/// The 32-bit generator behind everything that must come out the same at the same place. Its sequence is frozen.
class Xorshift {
 public:
  /// Steps once past the seed.
  explicit constexpr Xorshift(uint32_t seed) : state(seed) { Draw(); }

  /// Gives the state, then steps.
  constexpr uint32_t Draw() {
    const uint32_t drawn = state;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return drawn;
  }

  constexpr int IndexBelow(uint32_t count) { return static_cast<int>(uint64_t{Draw()} * count >> 32); }
  constexpr int32_t SignedDraw() { return static_cast<int32_t>(Draw() ^ 0x80000000u); }
  constexpr bool Coin() { return Draw() & 1; }
  /// From 0 up to, but not including, 1.
  constexpr float Value() { return static_cast<float>(Draw() >> 9) / (1 << 23); }
  constexpr float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  uint32_t state;
};

}  // namespace Brenn::Utils
