#pragma once

#include "dressing/props/PropMeshReference.h"

namespace Isleforge::Props {

/// Grows props in and shrinks them away, as short-lived copies of their meshes; a grown prop is handed to the merged
/// meshes. Its object's children are the shrinking copies, in ascending order of x.
class PropMeshAnimator : public Component {
 public:
  explicit PropMeshAnimator(WorldMaster& master) : master(master) {}

  void OnTurnedOn(PropMeshReference& reference);
  void OnTurnedOff(PropMeshReference& reference);
  /// The meshes are at full size.
  void OnDone(PropMeshReference& reference);
  bool PosInView(const PropMeshReference& reference) const;

  void OnLateUpdate();
  /// Ends all shrinking at once.
  void OnReset();
  /// Ends the shrinking of a mesh that is about to be used for something else.
  void DropCopiesOf(const Mesh& mesh);

 private:
  using Item = PropMeshReference::Item;

  MeshFilter& NewCopy(const Item& item);
  MeshFilter* FindShrinkingCopy(const Item& item) const;
  void Shrink(MeshFilter& copy);
  void ReturnCopy(MeshFilter& copy);
  /// The index of the first shrinking copy that is not left of `x`.
  int PlaceOf(float x) const;

  WorldMaster& master;
};

}  // namespace Isleforge::Props
