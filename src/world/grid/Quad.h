#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "world/Isleforge.h"

namespace Isleforge::Quads {

/// One quad of the grid, as the generator hands it out. Its corners run clockwise. All zero stands for no quad.
struct Quad {
  /// The same for every order of the corners, so it serves as the quad's key.
  int2 hexPosSum() const { return v[0] + v[1] + v[2] + v[3]; }
  float2 planePos() const { return (p[0] + p[1] + p[2] + p[3]) * 0.25f; }

  int2 GetVert(int index) const { return v.at(index); }
  float2 GetPlanePos(int index) const { return p.at(index); }
  bool ContainsVert(int2 hexPos) const { return std::ranges::find(v, hexPos) != v.end(); }
  bool IsValid() const { return v[0] != v[1]; }

  /// Makes corner `places` (0 to 3) the first.
  void Rotate(int places = 1) {
    std::rotate(v.begin(), v.begin() + places, v.end());
    std::rotate(p.begin(), p.begin() + places, p.end());
  }
  void Rotate2() { Rotate(2); }
  void Rotate3() { Rotate(3); }

  std::string ToString() const;

  uint8_t quadIndex = 0;      ///< Its place among its patch's quads.
  std::array<int2, 4> v{};    ///< Hex positions, which name the corners for ever.
  std::array<float2, 4> p{};  ///< Where the relaxed grid puts them.
};

}  // namespace Isleforge::Quads
