/*
 * Gives the codecs a common byte buffer, view and error type. ToBytes copies the text, while
 * AsText points into the bytes, which must outlive its result.
 */
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// Data is not what its format says.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace Engine
