#pragma once

#include "engine/scene/Component.h"
#include "world/grid/HexCluster.h"
#include "world/grid/Quad.h"

namespace Isleforge::Quads::GridGeneration {

/// The finished form of one patch: where its vertices lie, and below its object the meshes of its grid lines. Each
/// position blends the patch's own relaxation with those of the two nearest clusters, so that neighbours meet.
class GridBit : public Component {
 public:
  enum class State : uint8_t { Verts, Relax, Clusters, Compose, Mesh, Done };

  GridBit() { verts.reserve(256); }

  /// Forgets everything but its meshes, to be built anew at `position`.
  void Reset(int2 position);
  void PlaceVerts(const HexPatch& patch);
  void Relax(const HexPatch& patch, Relaxer& relaxer, StepPredicate keepGoing);
  /// `clusters` are finished, and in the order of the patch's corners.
  void Compose(const HexPatch& patch, const std::array<const HexCluster*, 6>& clusters);

  Quad GetQuad(const HexPatch& patch, int index) const;

  bool done() const { return state == State::Done; }
  /// Whether it can answer questions, for which it needs its patch.
  bool ready() const { return done() && patchDone; }
  bool needsClusters() const { return state <= State::Compose; }

  int2 hexPos{0};
  MotivationCounter motivations;
  uint8_t relaxationSteps = 0;
  uint8_t clusterCount = 0;  ///< Corners whose cluster is known to be finished.
  bool patchDone = false;    ///< Its patch has been seen finished since the bit was last wanted anew.
  State state = State::Verts;
  std::vector<float2> verts;  ///< By the patch's indexes. From the bit's centre until composed, then absolute.
};

}  // namespace Isleforge::Quads::GridGeneration
