/*
 * Converts the preference maps to bytes and back. Writer and reader must agree on the order: the
 * three counts, then the integer, float and string entries, each a key followed by its value.
 */
#include "platform/prefs/PlayerPrefsSaveData.h"

#include "engine/codecs/ByteStream.h"

namespace VantorStudios::VantorSDK::Internal {
namespace {

template <class T>
void WriteEntries(ByteWriter& out, const std::map<std::string, T>& entries) {
  for (const auto& [key, value] : entries) out.Write(key, value);
}

template <class T>
void ReadEntries(ByteReader& in, size_t count, std::map<std::string, T>& entries) {
  for (size_t i = 0; i < count; ++i) {
    // The key needs its own statement: in `entries[read key] = read value` the right side is
    // evaluated first, so the value would be read before the key. A repeated key keeps its last
    // value.
    const auto key = in.Read<std::string>();
    entries[key] = in.Read<T>();
  }
}

}  // namespace

Bytes PlayerPrefsSaveData::Serialize() const {
  ByteWriter out;
  // The cast fixes the width, as `size_t` differs between platforms. One integer and nothing else
  // gives 1, 0, 0.
  for (size_t count : {savedInt.size(), savedFloat.size(), savedString.size()}) out.Write(static_cast<int32_t>(count));
  WriteEntries(out, savedInt);
  WriteEntries(out, savedFloat);
  WriteEntries(out, savedString);
  // A member of a local is not moved implicitly, so without `std::move` the buffer would be
  // copied.
  return std::move(out.bytes);
}

PlayerPrefsSaveData PlayerPrefsSaveData::Deserialize(ByteView file) {
  ByteReader in(file);
  const size_t ints = in.ReadCount(), floats = in.ReadCount(), strings = in.ReadCount();
  PlayerPrefsSaveData data;
  ReadEntries(in, ints, data.savedInt);
  ReadEntries(in, floats, data.savedFloat);
  ReadEntries(in, strings, data.savedString);
  return data;
}

}  // namespace VantorStudios::VantorSDK::Internal
