#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge::Graphs {

/// One quad of the grid that touches the town. Its children are its cells, from level 0 up without a gap. Edge k runs
/// from corner k to the next; an index outside 0 to 3 throws `std::out_of_range`.
class Square : public Component {
 public:
  /// The neighbour across an edge.
  struct Relation {
    static const Relation empty;
    bool operator==(const Relation&) const = default;

    Square* square = nullptr;
    int8_t indexInOther = -1;  ///< The number that the neighbour gives the shared edge.
  };

  int qubeCount() const { return static_cast<int>(qubes.size()); }
  /// Null if it has no cell at that level.
  Qube* FindQube(int level) const { return level >= 0 && level < qubeCount() ? qubes[level] : nullptr; }

  Corner* GetCorner(int index) const;
  void SetCorner(int index, Corner* value);
  std::array<Corner*, 4> corners() const { return {c0, c1, c2, c3}; }
  /// Which of its corners that is; 3 if none of the others.
  int IndexOf(const Corner& corner) const;
  /// World x and z of its corners.
  std::array<float2, 4> cornerPlanePositions() const;
  /// The sum of its corners' hex positions, which names the quad.
  int2 hexPosSum() const;
  int3 bitQuadId() const;

  Relation GetRelation(int index) const;
  void SetRelation(int index, int indexInOther, Square* value);

  /// Works out the corner frames. The square must already stand on the quad's centre.
  void SetFrames(const std::array<float2, 4>& planePositions);

  std::vector<Qube*> qubes;  ///< Its children again, by level: the solver asks for neighbours all the time.
  Relation q0, q1, q2, q3;
  Corner *c0 = nullptr, *c1 = nullptr, *c2 = nullptr, *c3 = nullptr;
  /// One frame a corner, into the square's space: x along c0 to c1 or c3 to c2, z along c0 to c3 or c1 to c2.
  float4x4 m0{1}, m1{1}, m2{1}, m3{1};
  uint8_t motivations = 0;  ///< How many integrated corners keep it.
  uint8_t quadIndex = 0;    ///< Within the quad's patch.
};

inline const Square::Relation Square::Relation::empty;

}  // namespace Isleforge::Graphs
