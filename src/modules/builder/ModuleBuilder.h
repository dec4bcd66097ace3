#pragma once

#include <vector>

#include "graph/Square.h"
#include "modules/kit/OrientedModule.h"

namespace Isleforge::Modules {

class ModuleContainer;

/// Turns the solver's choices into geometry: it bends each module's meshes onto its cell, colours them and writes them
/// into the merged meshes. Removed geometry goes at once; its scene objects are tidied away later, under the budget.
class ModuleBuilder : public Component {
 public:
  explicit ModuleBuilder(WorldMaster& master) : master(master) {}

  void OnStart();

  /// Does nothing if the cell already shows that module in its present colours.
  void ApplyModule(Qube& qube, const OrientedModuleSides& possibleModule);
  /// Makes the cell's decorations those of its `possibleModules`.
  void ApplyDecor(Qube& qube);

  /// A spare container. It stays in the pool until the caller gives it another parent.
  ModuleContainer& GetModuleContainer();
  /// Takes a placed container out of its cell, with its geometry and its props.
  void MarkModuleContainerForDeconstruction(ModuleContainer& container);
  /// Takes down the cell's containers from index `first` on.
  void MarkContainersForDeconstruction(Qube& qube, int first = 0);
  /// Takes down all that the cell shows, and puts it in the graph's pool.
  void MarkQubeForDeconstruction(Qube& qube);
  void DeconstructModuleContainer(ModuleContainer& container);
  /// Returns marked containers to the pool; true if there were any.
  bool IterateDeconstructQubes();

  /// Queues the cell for its props.
  void MaybeAddToGrassQueue(Qube& qube);
  /// Has the queued cells' props placed; true if there were any.
  bool Iterate();

  // Bending the unit cell, in which x, y and z run from 0 to 1, onto a cell of the grid.

  /// How much each of the square's corners counts at a point.
  static float4 GetTs(float3 srcVert) {
    const float x = srcVert.x, z = srcVert.z;
    return {(1 - x) * (1 - z), x * (1 - z), x * z, (1 - x) * z};
  }

  /// The offset from the cell's position. Only the height of `vector` counts: `ts` holds the rest.
  static float3 MultiplyPoint(const Square& square, float4 ts, float3 vector) {
    return BlendFrames(square, ts, [&](const float4x4& frame) { return frame[1] * vector.y + frame[3]; });
  }

  /// Not normalised.
  static float3 MultiplyVector(const Square& square, float4 ts, float3 vector) {
    return BlendFrames(square, ts, [&](const float4x4& frame) {
      return frame[0] * vector.x + frame[1] * vector.y + frame[2] * vector.z;
    });
  }

  SceneObject* moduleContainerPool = nullptr;
  SceneObject* moduleContainersToDeconstruct = nullptr;
  std::vector<Qube*> qubesToGrass;

 private:
  template <class Apply>
  static float3 BlendFrames(const Square& square, float4 ts, const Apply& apply) {
    return float3(apply(square.m0) * ts.x + apply(square.m1) * ts.y + apply(square.m2) * ts.z +
                  apply(square.m3) * ts.w);
  }

  void ShowModule(Qube& qube, OrientedModule module);
  ModuleContainer& PlaceContainer(Qube& qube, int index, OrientedModule orientedModule);
  bool FacesCamera(const Qube& qube) const;
  void PlayTileSound(const Qube& qube, float pitch) const;

  WorldMaster& master;
};

}  // namespace Isleforge::Modules
