#pragma once

#include <algorithm>

#include "engine/codecs/ByteStream.h"

// Nested records as bytes, for the files that our own programs make. A `Layout` lists each record's fields once, for
// reading and for writing:
//
//   static void Fields(auto& io, Is<Lamp> auto& it) { io(it.name, it.height); }
//
// A list is its 32-bit length and then its entries. Anything else is stored as it lies in memory, so it must have
// neither padding nor pointers.
namespace Engine {

template <class T, class Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

template <class T, class Layout, class Io>
concept LaidOutBy = requires(Io& io, T& value) {
  Layout::Fields(io, value);
};

template <class Layout>
class RecordWriter : public ByteWriter {
 public:
  void operator()(const auto&... values) { (PutField(values), ...); }

 private:
  template <class T>
  void PutField(const T& value) {
    if constexpr (LaidOutBy<const T, Layout, RecordWriter>) {
      Layout::Fields(*this, value);
    } else if constexpr (std::is_trivially_destructible_v<T>) {
      WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    } else {
      Write(static_cast<uint32_t>(value.size()));
      for (const auto& entry : value) PutField(entry);
    }
  }
};

/// Throws `FormatError` rather than read past the end.
template <class Layout>
class RecordReader : public ByteReader {
 public:
  using ByteReader::ByteReader;

  void operator()(auto&... values) { (GetField(values), ...); }

 private:
  template <class T>
  void GetField(T& value) {
    GetAll(&value, 1);
  }

  template <class T>
  void GetAll(T* values, size_t count) {
    if constexpr (LaidOutBy<T, Layout, RecordReader>) {
      for (T& value : std::span(values, count)) Layout::Fields(*this, value);
    } else if constexpr (std::is_trivially_destructible_v<T>) {
      std::ranges::copy(ReadBytes(count * sizeof(T)), reinterpret_cast<uint8_t*>(values));
    } else {
      for (T& list : std::span(values, count)) {
        list.resize(ReadCount());
        GetAll(list.data(), list.size());
      }
    }
  }
};

}  // namespace Engine
