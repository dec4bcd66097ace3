#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/codecs/Bytes.h"

// Numbers are little-endian. A string is its UTF-8 after its length, which is written in groups of 7 bits, lowest
// first, with the high bit set on all but the last.
namespace Engine {

static_assert(std::endian::native == std::endian::little);

template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T>;

class ByteWriter {
 public:
  template <class... Values>
  void Write(const Values&... values) {
    (Put(values), ...);
  }

  void WriteBytes(ByteView data);

  Bytes bytes;

 private:
  template <PlainValue T>
  void Put(T value) {
    WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }
  void Put(std::string_view text);
};

/// Throws `FormatError` rather than read past the end. No length in the data is trusted.
class ByteReader {
 public:
  explicit ByteReader(ByteView data) : rest(data) {}

  template <class T>
  T Read() {
    if constexpr (std::is_same_v<T, std::string>) {
      return T(ReadText());
    } else {
      static_assert(PlainValue<T> && !std::is_same_v<T, bool>);
      T value;
      std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
      return value;
    }
  }

  // These point into the data.
  ByteView ReadBytes(size_t count);
  std::string_view ReadText();

  /// An int32 that counts things of at least one byte each, which therefore must fit into what is left.
  size_t ReadCount();
  size_t remaining() const { return rest.size(); }

 private:
  ByteView rest;
};

}  // namespace Engine
