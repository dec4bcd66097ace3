#pragma once

#include <deque>

#include "dressing/props/library/PropKit.h"
#include "dressing/props/parts/PropMeshChoice.h"
#include "engine/render/Material.h"

namespace Isleforge::Props {

class Prop;

/// Owns the props' meshes, and builds their objects from the kit's descriptions.
class PropLibrary : public Component {
 public:
  /// Gives the world's placer a template for each prop. Throws `AssetError` if one of them cannot be placed.
  PropLibrary(WorldMaster& master, PropKit kit);

  /// Throws `AssetError` if the kit has no such prop.
  Prop& Find(std::string_view name) const;

  Material& buntingMaterial;
  Material& splashMaterial;

 private:
  struct Part {
    PartDescription description;
    PropMeshChoice::Styles styles;
  };
  using Parts = std::span<const Part>;

  void AddTemplate(PropKit::Template descriptions);
  /// Builds the first of `parts` and all below it, and takes them off the list.
  void Build(SceneObject& object, Parts& parts) const;
  void AddLook(SceneObject& object, const Part& part) const;
  void AddRole(SceneObject& object, const PartDescription& part) const;
  const Material* MaterialOf(PartDescription::Role role) const;

  WorldMaster& master;
  std::deque<Mesh> meshes;
  std::deque<std::vector<Part>> templates;
};

}  // namespace Isleforge::Props
