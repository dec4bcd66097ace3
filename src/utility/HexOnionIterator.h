#pragma once

#include "utility/HexMath.h"

namespace Brenn::Hex {

/// Walks the cells in a spiral: the centre, then ring after ring. Ring n starts at (n, -n, 0) and runs clockwise.
class HexOnionIterator {
 public:
  static HexOnionIterator GetAt(uint32_t index);
  /// On the centre, with `delta` as the step along the first side.
  static HexOnionIterator GetWidthDelta(int3 delta);

  /// Each gives the new position.
  int3 Increment();
  int3 Decrement();
  /// Gives the old position.
  int3 GetAndIncrement();

  uint32_t vertIndex() const { return _vertIndex; }
  void SetVertIndex(uint32_t index);
  uint32_t sideIndex() const { return _sideIndex; }
  uint32_t layerIndex() const { return _layerIndex; }
  uint32_t vertIndexInSide() const { return _vertIndexInSide; }
  uint32_t vertCountInSide() const { return _layerIndex; }

  int3 hexPos3() const { return _hexPos; }
  int2 hexPos2() const { return HexMath::GetHex2(_hexPos); }
  /// The position on the dual lattice, which is turned by 30 degrees and scaled by √3.
  int2 dualPos2() const { return {_hexPos.x - _hexPos.z, _hexPos.y - _hexPos.x}; }

 private:
  uint32_t _vertIndex = 0;
  uint32_t _sideIndex = 0;
  uint32_t _layerIndex = 0;
  uint32_t _vertIndexInSide = 0;
  int3 _hexPos{0};
  int3 delta{0};
};

}  // namespace Brenn::Hex
