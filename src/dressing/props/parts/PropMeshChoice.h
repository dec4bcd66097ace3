#pragma once

#include <vector>

#include "dressing/props/PropInterfaces.h"
#include "engine/render/MeshRenderer.h"

namespace Isleforge::Props {

/// Shows one of several meshes, so that one template does the work of many rivals. Blocks of one colour in one
/// neighbourhood share a style, which keeps a façade together; within the style each prop draws its own mesh.
class PropMeshChoice : public Component, public IPropModifier {
 public:
  /// No style is empty. A mesh that is listed twice is twice as likely.
  using Styles = std::vector<std::vector<Mesh*>>;

  /// `styles` is borrowed. If `colored`, the mesh takes the colour of the prop's block.
  PropMeshChoice(MeshFilter& filter, const Styles& styles, bool colored)
      : filter(filter), styles(styles), colored(colored) {}

  void Apply(WorldMaster& master, Xorshift& random, const PropModifierStruct& site) override;

 private:
  MeshFilter& filter;
  const Styles& styles;
  bool colored;
};

}  // namespace Isleforge::Props
