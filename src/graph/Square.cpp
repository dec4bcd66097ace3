/*
 * Gives access by index to a square's corner and neighbour fields through tables of member
 * pointers, and derives the four corner frames from the corners' plane positions. The frames are
 * stored relative to the object's position at that moment, so moving the object or a corner later
 * leaves them stale until they are set again.
 */
#include "graph/Square.h"

#include "graph/Corner.h"
#include "utility/ExtraMath.h"

namespace Isleforge::Graphs {
namespace {

constexpr std::array cornerFields = {&Square::c0, &Square::c1, &Square::c2, &Square::c3};
constexpr std::array relationFields = {&Square::q0, &Square::q1, &Square::q2, &Square::q3};

// A cell's floor is half a unit below its object, and the whole town is sunk by a tenth.
constexpr float frameHeight = -0.1f - 0.5f;

float4x4 Frame(float2 xAxis, float2 zAxis, float2 origin) {
  using ExtraMath::GetXYZWfromXZ;
  return {GetXYZWfromXZ(xAxis, 0, 0), float4(Axis::up, 0), GetXYZWfromXZ(zAxis, 0, 0),
          GetXYZWfromXZ(origin, frameHeight, 1)};
}

}  // namespace

Corner* Square::GetCorner(int index) const { return this->*cornerFields.at(index); }

void Square::SetCorner(int index, Corner* value) { this->*cornerFields.at(index) = value; }

int Square::IndexOf(const Corner& corner) const {
  return &corner == c0 ? 0 : &corner == c1 ? 1 : &corner == c2 ? 2 : 3;
}

// Needs all four corners to be set, as does hexPosSum.
std::array<float2, 4> Square::cornerPlanePositions() const {
  return {c0->planePos(), c1->planePos(), c2->planePos(), c3->planePos()};
}

int2 Square::hexPosSum() const { return c0->hexPos + c1->hexPos + c2->hexPos + c3->hexPos; }

int3 Square::bitQuadId() const { return {quadIndex, c2->hexPos}; }

Square::Relation Square::GetRelation(int index) const { return this->*relationFields.at(index); }

void Square::SetRelation(int index, int indexInOther, Square* value) {
  this->*relationFields.at(index) = {value, static_cast<int8_t>(indexInOther)};
}

void Square::SetFrames(const std::array<float2, 4>& p) {
  const float2 center = ExtraMath::GetXZ(object().position());
  // The axes keep the full length of their edges. In m0 the point (1, 0, 0) therefore lands on
  // corner 1, and in m1, which starts at corner 1 with the same x axis, (-1, 0, 0) lands on corner
  // 0.
  m0 = Frame(p[1] - p[0], p[3] - p[0], p[0] - center);
  m1 = Frame(p[1] - p[0], p[2] - p[1], p[1] - center);
  m2 = Frame(p[2] - p[3], p[2] - p[1], p[2] - center);
  m3 = Frame(p[2] - p[3], p[3] - p[0], p[3] - center);
}

}  // namespace Isleforge::Graphs
