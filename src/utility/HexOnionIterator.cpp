/*
 * Numbers the cells of a hexagonal lattice in rings around a centre, which has index 0. Increment
 * walks along a side, turns 60 degrees at its end and steps outward after six sides; Decrement
 * undoes the same steps in reverse. Position, direction and the ring, side and step counters must
 * change together, so SetVertIndex reaches an index by walking there, at a cost that grows with
 * the distance.
 */
#include "utility/HexOnionIterator.h"

#include "engine/core/Log.h"

namespace Brenn::Hex {
namespace {

constexpr int3 outward{1, -1, 0};
constexpr int3 alongFirstSide{-1, 0, 1};

}  // namespace

HexOnionIterator HexOnionIterator::GetAt(uint32_t index) {
  HexOnionIterator iterator;
  iterator.SetVertIndex(index);
  return iterator;
}

HexOnionIterator HexOnionIterator::GetWidthDelta(int3 delta) {
  HexOnionIterator iterator;
  iterator.delta = delta;
  return iterator;
}

int3 HexOnionIterator::Increment() {
  if (_vertIndex++ == 0) {
    // A direction given through GetWidthDelta is kept; zero stands for none given.
    if (delta == int3(0)) delta = alongFirstSide;
    _layerIndex = 1;
    return _hexPos = outward;
  }
  _hexPos += delta;
  if (++_vertIndexInSide < vertCountInSide()) return _hexPos;

  delta = HexMath::RotateCW(delta);
  _vertIndexInSide = 0;
  if (++_sideIndex < 6) return _hexPos;

  _sideIndex = 0;
  ++_layerIndex;
  // The sixth side has closed the ring on its first cell, so one step outward gives the next
  // ring's first: (1, -1, 0) leads to (2, -2, 0).
  return _hexPos += outward;
}

int3 HexOnionIterator::Decrement() {
  if (_vertIndex == 0) {
    Engine::Log::Error("Can't decrement below 0");
    return _hexPos;
  }
  if (--_vertIndex == 0) {
    *this = GetWidthDelta(delta);
    return _hexPos;
  }
  // At the start of a side, the step to undo belongs to the side before, so the turn, and after a
  // whole ring the step outward, are taken back first.
  if (_vertIndexInSide == 0) {
    if (_sideIndex == 0) {
      _sideIndex = 6;
      --_layerIndex;
      _hexPos -= outward;
    }
    --_sideIndex;
    delta = HexMath::RotateCCW(delta);
    _vertIndexInSide = vertCountInSide();
  }
  --_vertIndexInSide;
  return _hexPos -= delta;
}

int3 HexOnionIterator::GetAndIncrement() {
  const int3 position = _hexPos;
  Increment();
  return position;
}

void HexOnionIterator::SetVertIndex(uint32_t index) {
  while (_vertIndex < index) Increment();
  while (_vertIndex > index) Decrement();
}

}  // namespace Brenn::Hex
