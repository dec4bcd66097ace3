/*
 * Finds the table's pair lookups once, at construction, and searches them for each pair that is
 * asked about. Offsets count from the table they stand in, so a place is reached by a chain of
 * Follow calls. Every read goes through Word, so a count that lies past the end of the data reads
 * as no entries.
 */
#include "engine/canvas/text/Kerning.h"

namespace Engine {
namespace {

constexpr int pairAdjustment = 2;
/// The value format in which a pair changes its first glyph's advance and nothing else.
constexpr int advanceOnly = 4;
/// Tables come in two formats: this one lists glyphs, the other ranges or classes of them.
constexpr int byGlyph = 1;

}  // namespace

Kerning::Kerning(std::vector<uint8_t> gpos) : table(std::move(gpos)) {
  const size_t list = Follow(0, 8);
  for (int i = 0; i < Word(list); ++i) {
    if (const size_t lookup = Follow(list, 2 + 2 * i); Word(lookup) == pairAdjustment) lookups.push_back(lookup);
  }
}

// The lookups add up; within each, the first subtable that knows the pair decides.
int Kerning::Between(int left, int right) const {
  int sum = 0;
  for (const size_t lookup : lookups) {
    std::optional<int> value;
    for (int i = 0; !value && i < Word(lookup + 4); ++i) value = PairValue(Follow(lookup, 6 + 2 * i), left, right);
    sum += value.value_or(0);
  }
  return sum;
}

int Kerning::Word(size_t at) const { return at + 1 < table.size() ? table[at] << 8 | table[at + 1] : 0; }

std::optional<size_t> Kerning::FindRange(size_t ranges, int glyph) const {
  for (int i = 0; i < Word(ranges + 2); ++i) {
    if (const size_t range = ranges + 4 + 6 * i; Word(range) <= glyph && glyph <= Word(range + 2)) return range;
  }
  return std::nullopt;
}

std::optional<int> Kerning::CoverageIndex(size_t coverage, int glyph) const {
  if (Word(coverage) == byGlyph) {
    for (int i = 0; i < Word(coverage + 2); ++i) {
      if (Word(coverage + 4 + 2 * i) == glyph) return i;
    }
  } else if (const auto range = FindRange(coverage, glyph)) {
    // In a range that starts at glyph 20 with index 5, glyph 23 has index 8.
    return Word(*range + 4) + glyph - Word(*range);
  }
  return std::nullopt;
}

// Glyphs that the table does not list belong to class 0.
int Kerning::ClassOf(size_t classes, int glyph) const {
  if (Word(classes) == byGlyph) {
    const int index = glyph - Word(classes + 2);
    return index >= 0 && index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
  }
  const auto range = FindRange(classes, glyph);
  return range ? Word(*range + 4) : 0;
}

std::optional<int> Kerning::PairValue(size_t subtable, int left, int right) const {
  const std::optional<int> index = CoverageIndex(Follow(subtable, 2), left);
  // Other value formats would change the size of the records stepped through below, so their
  // subtables count as not knowing the pair.
  if (!index || Word(subtable + 4) != advanceOnly || Word(subtable + 6) != 0) return std::nullopt;

  if (Word(subtable) == byGlyph) {
    const size_t partners = Follow(subtable, 10 + 2 * *index);
    for (int i = 0; i < Word(partners); ++i) {
      // Word is unsigned; the cast brings back the sign, so 0xFFEC is -20.
      if (const size_t pair = partners + 2 + 4 * i; Word(pair) == right) return static_cast<int16_t>(Word(pair + 2));
    }
    return std::nullopt;
  }
  const size_t row = ClassOf(Follow(subtable, 8), left), column = ClassOf(Follow(subtable, 10), right);
  // Cells of 2 bytes lie row by row: with 4 columns, row 2 and column 3 make cell 11, at byte 38.
  // Even a 0 found here is an answer, and keeps later subtables from being asked.
  return static_cast<int16_t>(Word(subtable + 16 + 2 * (row * Word(subtable + 14) + column)));
}

}  // namespace Engine
