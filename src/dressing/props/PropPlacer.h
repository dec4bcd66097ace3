#pragma once

#include <string>
#include <unordered_map>

#include "dressing/props/MeshVariants.h"
#include "dressing/props/Prop.h"
#include "dressing/props/PropCollider.h"
#include "dressing/props/PropNode.h"

namespace Isleforge::Modules {
class ModuleContainer;
}

namespace Isleforge::Props {

template <class T>
class PropRadiusIterator;

/// Dresses built cells with the props that their modules carry, and decides which of those are seen. Instances are
/// pooled by template: they leave their cell at once, and are unlinked later under the frame's budget.
class PropPlacer : public Component {
 public:
  /// Colliders are filed by the cubes of this size that they reach into.
  static constexpr int chunkSize = 2, chunkHalfSize = 1;
  static constexpr float chunkInvSize = 0.5f;

  /// Makes the containers below the object, which must be at the world's origin.
  PropPlacer(WorldMaster& master, SceneObject& home);

  // Templates, pools and teardown: PropPlacer.cpp.

  /// Throws `std::invalid_argument` if what `build` makes cannot be placed.
  Prop& AddTemplate(std::string name, Prop::Builder build);
  Prop* FindTemplate(std::string_view name) const;

  /// An instance, hidden until its nodes are set up and checked.
  Prop& GetProp(Prop& srcProp, SceneObject& parent);
  void ReturnProp(Prop& prop);
  void RemovePropsFromContainer(ModuleContainer& moduleContainer);
  /// Returns detached props to their pools; true if there were any.
  bool IterateDeconstructProps();
  /// These hide the wires for the length of a load.
  void OnReset();
  void OnDoneResetting();
  /// From the start of a load until its town is dressed.
  bool isResetting() const;
  void OnEnable() override;

  /// The mesh in one of the atlas's 16 colours.
  Mesh& GetMeshWithVoxelType(Mesh& srcMesh, uint8_t voxelType);
  /// Fills the tangents with normals that are smooth across every edge.
  static void AddSmoothTangentsToMesh(Mesh& mesh);

  // Placement: CellDresser.cpp.

  /// Dresses those of the cell's containers that have no props yet. The same cell always gets the same props.
  void PlacePropsInQube(Qube& qube);

  // Showing and hiding: PropVisibility.cpp.

  /// Turns the node on or off as its counts demand, and then all that depends on it. True if it was turned or left on.
  bool RecursiveCheck(PropNode& node0);
  static void ChangeHideCount(PropNode& node, bool add);
  static void HideCountPlus(PropNode& node) { ChangeHideCount(node, true); }
  static void HideCountMinus(PropNode& node) { ChangeHideCount(node, false); }
  static void FirstTurnOn(PropNode& node) { node.hasBeenTurnedOn = true; }

  // The hash of colliders: PropColliderHash.cpp.

  /// Files the node's colliders and relates it to the nodes that they meet.
  void AddColliderToDict(PropNode& node0);
  void RemoveColliderFromDict(PropNode& node0);
  static float4x4 GetChunkMatrix(int3 coordinate);
  /// Defined in PropRadiusIterator.h.
  template <class T>
  PropRadiusIterator<T> GetPropIterator(float3 pos, float radius) const;

  WorldMaster& master;
  SceneObject* templateContainer;
  SceneObject* propPoolContainer;
  SceneObject* secondaryPropsContainer;  ///< Holds the wires, which belong to no one cell.
  SceneObject* deconstructionContainer;

  std::vector<Prop*> srcProps;  ///< The templates that have a pool, in the order of the pools.
  std::unordered_map<const Prop*, SceneObject*> propPools;
  /// Each chunk's colliders, in ascending order of priority. An empty chunk has no entry.
  std::unordered_map<int3, std::vector<PropCollider*>, IntVectorHash> colliderDict;
  MeshVariants materialMeshes;
  MeshVariants windowMeshes;

 private:
  static Prop& Build(SceneObject& root, const Prop::Builder& build);
  SceneObject& PoolOf(Prop& srcProp);
  void RecursivePropNodeSetup(PropNode* parentNode, SceneObject& dstT);
  bool ShouldBeBatched(const MeshFilter& mf) const;

  void TurnOn(PropNode& node);
  void TurnOff(PropNode& node);
  void CheckDependents(PropNode& node, size_t firstPending);
  void PlayAppearanceSound(const PropNode& node) const;

  /// A stack of the nodes that the checks under way have yet to visit.
  PropNode::Nodes pendingChecks;
};

}  // namespace Isleforge::Props
