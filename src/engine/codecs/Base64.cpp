/*
 * Passes data through a bit buffer, 8 bits in and 6 out to encode, 6 in and 8 out to decode. Used
 * bits stay above the live ones, where a mask or a cast cuts them off, so their overflow does no
 * harm.
 */
#include "engine/codecs/Base64.h"

namespace Engine {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view whiteSpace = " \t\r\n";

}  // namespace

std::string EncodeBase64(ByteView data) {
  std::string text;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const uint8_t byte : data) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += alphabet[bits >> (bitCount - 6) & 63];
  }
  // Zeros fill up the last group: the byte 0x61 leaves the bits 01 over, and becomes YQ==.
  if (bitCount > 0) text += alphabet[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

Bytes DecodeBase64(std::string_view text) {
  Bytes data;
  uint32_t bits = 0;
  int bitCount = 0;
  int padding = 0;
  for (const char letter : text) {
    if (letter == '=') ++padding;
    if (letter == '=' || whiteSpace.find(letter) != text.npos) continue;
    const size_t value = alphabet.find(letter);
    // After padding, only more padding or white space may follow.
    if (value == text.npos || padding > 0) throw FormatError("Not base64");
    bits = bits << 6 | static_cast<uint32_t>(value);
    bitCount += 6;
    if (bitCount >= 8) data.push_back(static_cast<uint8_t>(bits >> (bitCount -= 8)));
  }
  // Each '=' stands for two bits left over.
  if (bitCount == 6 || padding != bitCount / 2) throw FormatError("The base64 text is cut short");
  return data;
}

}  // namespace Engine
