#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// The pair kerning in an OpenType font's GPOS table, which FreeType hands out but does not read.
class Kerning {
 public:
  /// An empty table kerns nothing.
  explicit Kerning(std::vector<uint8_t> gpos = {});

  /// What is added to the advance of the glyph `left` when `right` follows it, in font units.
  int Between(int left, int right) const;

 private:
  /// The big-endian 16-bit number at that byte; 0 past the end.
  int Word(size_t at) const;
  /// Where the offset that stands at `field` of a subtable points.
  size_t Follow(size_t subtable, size_t field) const { return subtable + Word(subtable + field); }
  /// The first of the (first glyph, last glyph, value) records of a coverage or class table that holds the glyph.
  std::optional<size_t> FindRange(size_t ranges, int glyph) const;
  std::optional<int> CoverageIndex(size_t coverage, int glyph) const;
  int ClassOf(size_t classes, int glyph) const;
  std::optional<int> PairValue(size_t subtable, int left, int right) const;

  std::vector<uint8_t> table;
  std::vector<size_t> lookups;  ///< Those that adjust pairs.
};

}  // namespace Engine
