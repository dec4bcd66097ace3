/*
 * Lists the corner keys by brute force: it builds candidate corner values, reduces each to its key
 * and keeps a key only when it first turns up, so the candidate sets may overlap.
 */
#include "art/kit/plan/CornerKeys.h"

#include <unordered_set>

#include "modules/kit/ModuleMath.h"

namespace Isleforge::Kit {
namespace {

using namespace ModuleMath;

class KeyList {
 public:
  void Add(const ByteQube& values) {
    const ByteQube key = GetCornerKey(values);
    if (key != anyByteQube && seen.insert(key).second) keys.push_back(key);
  }

  /// Adds every way to leave the corners from `corner` on empty or to paint them, up to renaming the colours.
  void AddHouses(ByteQube values, int corner, int colorsUsed = 0) {
    if (corner == 8) return Add(values);
    values[corner] = emptyByte;
    AddHouses(values, corner + 1, colorsUsed);
    // At most one new colour comes in at a time: after a corner painted 0 the next may be 0 or 1,
    // but not 2.
    for (int color = 0; color <= colorsUsed; color++) {
      values[corner] = color;
      AddHouses(values, corner + 1, std::max(colorsUsed, color + 1));
    }
  }

  std::vector<ByteQube> keys;

 private:
  std::unordered_set<ByteQube, ByteQubeHash> seen;
};

ByteQube WithGround(ByteQube values, int firstCorner, int mask) {
  for (int i = 0; i < 4; i++) values[firstCorner + i] = mask >> i & 1 ? groundByte : emptyByte;
  return values;
}

}  // namespace

std::vector<ByteQube> LegalCornerKeys() {
  KeyList list;
  list.AddHouses({}, 0);
  for (int mask = 0; mask < 16; mask++) {
    list.Add(WithGround(ByteQube(waterByte), 4, mask));
    // Mask 0 only repeats keys from the first call, which `Add` drops.
    list.AddHouses(WithGround({}, 0, mask), 4);
  }
  return list.keys;
}

}  // namespace Isleforge::Kit
