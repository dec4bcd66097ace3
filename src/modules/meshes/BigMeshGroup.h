#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "modules/meshes/BigMesh.h"

namespace Isleforge {

/// All merged geometry of one material. Its big meshes are its object's children, and are drawn on that object's layer.
class BigMeshGroup : public Component {
 public:
  BigMeshGroup(const Material& material, bool isObjExportable)
      : material(&material), isObjExportable(isObjExportable) {}

  const Material* material;
  std::vector<BigMesh*> bigMeshes;
  bool isObjExportable;
};

}  // namespace Isleforge
