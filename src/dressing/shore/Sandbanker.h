#pragma once

#include <unordered_map>

#include "dressing/shore/ShoreBand.h"
#include "engine/scene/Component.h"
#include "utility/ByteFloat.h"

namespace Engine {
class MeshFilter;
}

namespace Isleforge {

/// Lays a strip of sand, and shallow water in front of it, wherever the town's ground meets the sea. It finds that line
/// in the meshes of the lowest cells' modules, and starts from nothing whenever it may have moved. Once it is `Done`,
/// `verts` and `tris` are the sand mesh: the front copy, then the back copy.
class Sandbanker : public Component, public ShoreBand {
 public:
  enum class State : uint8_t { Reset, Gather, Smooth, ApplyWater, ApplySand, Done };

  explicit Sandbanker(WorldMaster& master) : master(master) {}

  void OnStart();
  void OnEnable() override;

  /// The shore has changed. The old band stays in sight until the new one is ready.
  void Reset() { state = State::Reset; }
  /// Takes the band away too.
  void Clear();
  /// True while there is work.
  bool Iterate();

  void UpdateShadeUvs() const;

  State state = State::Reset;
  MeshFilter* sandMf = nullptr;   ///< Its tangents hold the normal, and in w a shade that is negative on the back.
  MeshFilter* waterMf = nullptr;  ///< See `ShallowWater`.
  ByteFloat2 uvPos, uvSize;       ///< Where the sand lies in one cell of the colour atlas.

 private:
  /// A module's edge on the waterline, before the cell's orientation is applied.
  struct Edge {
    SbyteFloat3 from, to;
  };

  void Begin();
  /// True while squares remain.
  bool Gather();
  void GatherSquare(const Square& square);
  const std::vector<Edge>& WaterlineOf(int moduleIndex);
  int Weld(float3 point, float pointCoverage);
  void ApplyWater();
  void ApplySand();

  WorldMaster& master;
  int index = 0;                                          ///< The next square to gather.
  std::unordered_map<int32_t, int> dict;                  ///< The open ends of the line: weld key to outer vertex.
  std::unordered_map<int, std::vector<Edge>> waterlines;  ///< By module, found on first use.
};

}  // namespace Isleforge
