#pragma once

#include <cstdint>

/// Bit flags. An index counts modulo 32, and a byte has no bits from 8 up.
namespace Brenn::Utils::Bitwise {

constexpr bool IsBitSet(uint32_t bits, int index) { return bits >> (index & 31) & 1; }

constexpr void SetBit(uint8_t& bits, int index, bool value) {
  const uint32_t mask = 1u << (index & 31);
  bits = static_cast<uint8_t>(value ? bits | mask : bits & ~mask);
}

constexpr uint8_t GetByte(bool bit0, bool bit1, bool bit2, bool bit3, bool bit4, bool bit5, bool bit6, bool bit7) {
  return static_cast<uint8_t>(bit0 | bit1 << 1 | bit2 << 2 | bit3 << 3 | bit4 << 4 | bit5 << 5 | bit6 << 6 | bit7 << 7);
}

}  // namespace Brenn::Utils::Bitwise
