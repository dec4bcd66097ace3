/*
 * Turns a town's corner and voxel records into text and back. Writing first surveys the records
 * for field widths and the colours in use, then puts header and corners as bits into `sharedBits`
 * and maps each six bits to a character. Reading unpacks the characters into the same
 * `sharedBits`, takes the header, and then takes corners until the last 1 bit is passed. `Writer`
 * and `Reader` must agree on the order and width of the fields, as the stream has no markers by
 * which to find its place again.
 */
#include "persistence/TextSaveSystem.h"

#include <bit>
#include <span>

#include "engine/core/Log.h"
#include "graph/TownRecords.h"
#include "persistence/TextSaveAlphabet.h"
#include "utility/ListPool.h"

namespace Isleforge {
namespace {

using Codec = TextSaveSystem;
using Corners = std::vector<SaveData::C>;
using Voxels = std::vector<SaveData::V>;

constexpr int skipCode = 0;
constexpr int topLevel = 255;  // A voxel there ends its corner without an end code.
constexpr int fewestBits = 20;
/// Over ten times the fullest town's. A character can spell three corners, so a text of megabytes would take gigabytes.
constexpr size_t mostCharacters = 1 << 18;

/// The bits of the text last written or read, and no others. It keeps its capacity from call to call.
Codec::BitArray sharedBits;

// Lowest bit first, the order in which `ReadValue` puts them together: 5 in four bits becomes 1,
// 0, 1, 0. The test against 32 comes before the shift, as shifting an int by its width or more is
// undefined; such bits are written as 0.
void AppendBits(int value, int bitCount) {
  for (int i = 0; i < bitCount; ++i) sharedBits.push_back(i < 32 && (value >> i & 1));
}

/// What a text says before its first corner.
struct Header {
  // Half the field's range, added so that negative coordinates can be stored. With first x -3 and
  // lowest y 2, the width is the bit count of 6, that is 3, and the bias is 4, so 1 and 6 are
  // written.
  int64_t bias() const { return coordinateWidth == 0 ? 0 : int64_t{1} << (coordinateWidth - 1); }
  // Leaves room for the gap code 0, the codes 1 to `colorCount` and an end code of all ones that
  // no colour can have. Two colours need 2 bits and end with 3; three need 3 bits and end with 7,
  // and 4 to 6 stay unused.
  int codeWidth() const { return Codec::GetBitCount(colorCount + 1); }
  int endCode() const { return (1 << codeWidth()) - 1; }

  int coordinateWidth = 0, stepWidth = 0, rowWidth = 0;
  int64_t firstX = 0, lowestY = 0;
  int colorCount = 0;
  std::array<uint8_t, voxelColorCount> colors{};  ///< The colour at place i has code i + 1.
};

/// Only colours have codes; anything else above the ground is written as it would be loaded.
uint8_t ColorOf(const SaveData::V& voxel) { return voxel.t < voxelColorCount ? voxel.t : 0; }

Header Survey(const Corners& corners, const Voxels& voxels) {
  Header header;
  if (corners.empty()) return header;
  header.firstX = corners.front().x;
  header.lowestY = corners.front().y;
  // `lastX` starts at the first x, so the first corner counts as a step of 0. Only growth in x
  // raises `largestStep`, which is why the corners must come sorted by x.
  int64_t highestY = header.lowestY, lastX = header.firstX, largestStep = 0;
  for (const SaveData::C& corner : corners) {
    header.lowestY = std::min<int64_t>(header.lowestY, corner.y);
    highestY = std::max<int64_t>(highestY, corner.y);
    largestStep = std::max(largestStep, corner.x - std::exchange(lastX, corner.x));
  }
  header.coordinateWidth = Codec::GetBitCount(2 * std::max(std::abs(header.firstX), std::abs(header.lowestY)));
  header.stepWidth = Codec::GetBitCount(largestStep);
  header.rowWidth = Codec::GetBitCount(highestY - header.lowestY);

  std::array<bool, voxelColorCount> used{};
  // Ground, at height 0, has a flag of its own and takes no place in the colour list.
  for (const SaveData::V& voxel : voxels) used[ColorOf(voxel)] |= voxel.h > 0;
  for (uint8_t color = 0; color < voxelColorCount; ++color) {
    if (used[color]) header.colors[header.colorCount++] = color;
  }
  return header;
}

class Writer {
 public:
  std::string Write(const Corners& corners, const Voxels& voxels) {
    sharedBits.clear();
    header = Survey(corners, voxels);
    WriteHeader();
    std::span<const SaveData::V> unwritten = voxels;
    const SaveData::C* previous = nullptr;
    for (const SaveData::C& corner : corners) {
      // Each corner owns the next `count` voxels of the flat list. The clamp keeps a negative or
      // too large count from cutting outside what is left.
      const size_t count = std::clamp<int64_t>(corner.count, 0, std::ssize(unwritten));
      WritePosition(corner, std::exchange(previous, &corner));
      WriteColumn(unwritten.first(count));
      unwritten = unwritten.subspan(count);
      Flush();
    }
    return Pack();
  }

 private:
  void Add(int64_t value, int bitCount) { Codec::AddValue(fields, static_cast<int>(value), bitCount); }

  // After each corner, as a field takes up to 64 times the room of its bits.
  void Flush() {
    for (size_t i = 0; i < fields.size(); i += 2) AppendBits(fields[i], fields[i + 1]);
    fields.clear();
  }

  void WriteHeader() {
    // `ReadHeader` takes the fields in this same order. The widths come first because the later
    // fields can't be cut out without them.
    for (int width : {header.coordinateWidth, header.stepWidth, header.rowWidth}) Add(width, Codec::bitCountBitCount);
    Add(header.firstX + header.bias(), header.coordinateWidth);
    Add(header.lowestY + header.bias(), header.coordinateWidth);
    Add(header.colorCount, Codec::typeCountBitCount);
    for (int i = 0; i < header.colorCount; ++i) Add(header.colors[i], Codec::typeCountBitCount);
  }

  void WritePosition(const SaveData::C& corner, const SaveData::C* previous) {
    if (previous) {
      const int64_t step = int64_t{corner.x} - previous->x;
      // One bit says whether x moves on, so corners that share an x pay no more than that for it.
      // The first corner has no such bit, since its x is in the header.
      Add(step != 0, 1);
      if (step != 0) Add(step, header.stepWidth);
    }
    Add(corner.y - header.lowestY, header.rowWidth);
  }

  void WriteColumn(std::span<const SaveData::V> column) {
    const bool ground = !column.empty() && column.front().h == 0;
    Add(ground, 1);
    int level = 1;
    for (const SaveData::V& voxel : column.subspan(ground)) {
      // A code's height is only its place in the column, so each missing level needs a gap code.
      // Heights 0, 1 and 3 give the flag 1, a colour, a 0, a colour and the end code.
      for (; level < voxel.h; ++level) Add(skipCode, header.codeWidth());
      // `Survey` has listed each colour found above the ground, so the search stops within the
      // first `colorCount` places and not in the zeros behind them.
      Add(std::ranges::find(header.colors, ColorOf(voxel)) - header.colors.begin() + 1, header.codeWidth());
      ++level;
    }
    if (level <= topLevel) Add(header.endCode(), header.codeWidth());
  }

  std::string Pack() {
    Flush();
    while (sharedBits.size() % Codec::bitsPerCharacter != 0) sharedBits.push_back(false);

    std::string text(sharedBits.size() / Codec::bitsPerCharacter, ' ');
    int index = 0;
    for (char& character : text) {
      // The first of the six bits is worth 1, so 1, 0, 0, 0, 0, 0 gives value 1 and the character
      // "B".
      character = TextSaveAlphabet::alphabet[Codec::ReadValue(sharedBits, index, Codec::bitsPerCharacter)];
    }
    return text;
  }

  Header header;
  PooledList<int> fields;
};

/// The whole UTF-8 character that starts the text.
std::string_view FirstCharacter(std::string_view text) {
  size_t length = 1;
  while (length < std::min<size_t>(text.size(), 4) && (text[length] & 0xC0) == 0x80) ++length;
  return text.substr(0, length);
}

bool Fail(std::string_view message) {
  Log::Error("{}", message);
  return false;
}

class Reader {
 public:
  Reader(Corners& corners, Voxels& voxels) : corners(corners), voxels(voxels) {}

  bool Read(std::string_view text) {
    if (!Unpack(text) || !ReadHeader()) return false;
    x = header.firstX;
    // The text holds no corner count, so the loop runs until `dataEnd`.
    for (bool first = true; position < dataEnd; first = false) {
      if (!first && Next(1) == 1) x += Next(header.stepWidth);
      y = header.lowestY + Next(header.rowWidth);
      if (!TownRecords::PositionFits(x, y)) return Fail(fmt::format("Position does not fit: int2({}, {})", x, y));
      if (!ReadColumn()) return false;
    }
    return true;
  }

 private:
  // Past the end every read gives -1. A corner ends in a code, which -1 never is, so no such read goes unnoticed.
  int Next(int bitCount) { return Codec::ReadValue(sharedBits, position, bitCount); }
  bool HasRoomFor(int bitCount) const { return position + bitCount <= dataEnd; }

  bool Unpack(std::string_view text) {
    // If the text is nothing but line breaks, the first search gives `npos`, which `min` cuts to
    // the size, and the second gives `npos` plus 1, which is 0. The text is then empty and is
    // refused below.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of("\r\n")));
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    if (text.empty()) return Fail("Character count is zero");
    if (text.size() * Codec::bitsPerCharacter < fewestBits) return Fail("Bit array has no room for bounds or voxels");
    if (text.size() > mostCharacters) return Fail("Character count is too large");

    sharedBits.clear();
    for (; !text.empty(); text.remove_prefix(1)) {
      const int value = TextSaveAlphabet::alphabetDict[static_cast<uint8_t>(text.front())];
      if (value < 0) return Fail(fmt::format("Character not supported: {}", FirstCharacter(text)));
      // Moves the end to just after this character's highest 1 bit. This must come before
      // `AppendBits` changes the size: value 5 after 12 bits puts the end at 15.
      if (value > 0) dataEnd = static_cast<int>(sharedBits.size()) + Codec::GetBitCount(value);
      AppendBits(value, Codec::bitsPerCharacter);
    }
    return true;
  }

  bool ReadHeader() {
    // `Unpack` lets through no fewer than four characters, thus 24 bits, so these three reads of 5
    // bits can't run off the end.
    header.coordinateWidth = Next(Codec::bitCountBitCount);
    header.stepWidth = Next(Codec::bitCountBitCount);
    header.rowWidth = Next(Codec::bitCountBitCount);
    if (!HasRoomFor(2 * header.coordinateWidth + 1)) return Fail("Bit array has no room for voxels");
    header.firstX = Next(header.coordinateWidth) - header.bias();
    header.lowestY = Next(header.coordinateWidth) - header.bias();

    if (!HasRoomFor(Codec::typeCountBitCount)) return Fail("Bit array has no room for types");
    header.colorCount = Next(Codec::typeCountBitCount);
    if (!HasRoomFor(Codec::typeCountBitCount * header.colorCount)) return Fail("Bit array has no room for types");
    for (int i = 0; i < header.colorCount; ++i) header.colors[i] = Next(Codec::typeCountBitCount);
    return true;
  }

  bool ReadColumn() {
    // The lists may hold earlier records, so the corner's count is the growth since here. A column
    // that fails leaves its voxels in the list without a corner.
    const size_t firstVoxel = voxels.size();
    if (Next(1) == 1) voxels.push_back({ToByte(VoxelType::Ground), 0});
    for (uint8_t level = 1;; ++level) {
      const int code = Next(header.codeWidth());
      if (code == header.endCode()) break;
      if (code == skipCode) continue;
      // Refuses both the -1 of a read past the end and the unused codes between the colours and
      // the end code, such as 4 to 6 with three colours. Neither has a place in the colour list.
      if (code < 0 || code > header.colorCount) {
        return Fail(
            fmt::format("Invalid voxel value {}/{} at {} int2({}, {})", code - 1, header.colorCount, level, x, y));
      }
      voxels.push_back({header.colors[code - 1], level});
      if (level == topLevel) break;
    }
    corners.push_back(
        {static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(voxels.size() - firstVoxel)});
    return true;
  }

  Corners& corners;
  Voxels& voxels;
  Header header;
  int position = 0;
  int dataEnd = 0;  ///< Just after the last 1 bit; what follows is padding, or the rest of the last code.
  int64_t x = 0, y = 0;
};

}  // namespace

std::string TextSaveSystem::SaveToString(const Corners& corners, const Voxels& voxels) {
  // An empty list is logged but still written: 19 zero bits, padded to 24, give "AAAA". `Read`
  // turns that text down, as it has no 1 bit.
  if (corners.empty()) Log::Error("No voxels where there should be voxels");
  return Writer().Write(corners, voxels);
}

bool TextSaveSystem::LoadFromString(std::string_view saveString, Corners& corners, Voxels& voxels) {
  return Reader(corners, voxels).Read(saveString);
}

void TextSaveSystem::AddValue(std::vector<int>& values, int value, int bitCount) {
  values.push_back(value);
  values.push_back(bitCount);
}

int TextSaveSystem::ReadValue(const BitArray& bitArray, int& index, int bitCount) {
  // The index moves on even when the read fails, so the reads after it fail too. Widths that a
  // text gives come from five bits and are at most 31, so a value read with them can't be negative
  // and be taken for the -1 of a failure.
  const int first = std::exchange(index, index + bitCount);
  if (index > std::ssize(bitArray)) {
    Log::Error("Not enough bits {} {} {}", first, bitCount, bitArray.size());
    return -1;
  }
  int value = 0;
  for (int i = 0; i < bitCount; ++i) value |= bitArray[first + i] << i;
  return value;
}

int TextSaveSystem::GetBitCount(int64_t biggestValue) {
  // 5 gives 3 and 8 gives 4. 0 gives 0, so a field that is 0 throughout, such as the row in a town
  // with a single y, takes no space. Negative input counts as 0.
  return static_cast<int>(std::bit_width(static_cast<uint64_t>(std::max<int64_t>(biggestValue, 0))));
}

std::string TextSaveSystem::GetSpacedString(std::string_view srcString) {
  std::string spaced;
  for (const char character : srcString) {
    if (!spaced.empty()) spaced += ' ';
    spaced += character;
  }
  return spaced;
}

void TextSaveSystem::LogBitArray(int bitCount) {
  std::string digits;
  for (int i = 0; i < bitCount && i < std::ssize(sharedBits); ++i) digits += sharedBits[i] ? '1' : '0';
  Log::Info("{}", digits);
}

}  // namespace Isleforge
