/*
 * Appends values to a buffer and takes them back off the front of a view. All reads come down to
 * ReadBytes, whose one check against what is left guards them.
 */
#include "engine/codecs/ByteStream.h"

namespace Engine {

void ByteWriter::WriteBytes(ByteView data) { bytes.insert(bytes.end(), data.begin(), data.end()); }

void ByteWriter::Put(std::string_view text) {
  size_t length = text.size();
  // Puts out 7 bits at a time, and the cast drops those above: 300 becomes AC 02.
  for (; length >= 0x80; length >>= 7) bytes.push_back(static_cast<uint8_t>(length | 0x80));
  bytes.push_back(static_cast<uint8_t>(length));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

ByteView ByteReader::ReadBytes(size_t count) {
  if (count > rest.size()) throw FormatError("The data ends early");
  const ByteView taken = rest.first(count);
  rest = rest.subspan(count);
  return taken;
}

std::string_view ByteReader::ReadText() {
  // Five groups are enough for any 32-bit length; a fifth that announces another is refused.
  constexpr int maxLengthBits = 35;
  uint64_t length = 0;
  for (int shift = 0; shift < maxLengthBits; shift += 7) {
    const auto group = Read<uint8_t>();
    length |= static_cast<uint64_t>(group & 0x7f) << shift;
    if (group < 0x80) return AsText(ReadBytes(length));
  }
  throw FormatError("A string's length never ends");
}

size_t ByteReader::ReadCount() {
  const auto count = Read<int32_t>();
  if (count < 0 || static_cast<size_t>(count) > rest.size()) throw FormatError("A count exceeds the data");
  return count;
}

}  // namespace Engine
