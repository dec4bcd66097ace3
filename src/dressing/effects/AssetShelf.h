#pragma once

#include <list>
#include <map>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// Owns the models and materials that the effects and creatures beside it borrow.
class AssetShelf : public Component {
 public:
  /// models/NAME.mesh, loaded once.
  Mesh& Model(const std::string& name);
  Material& NewMaterial(std::string_view shaderName) { return materials.emplace_back(shaderName); }

 private:
  std::map<std::string, Mesh> models;
  std::list<Material> materials;
};

}  // namespace Isleforge
