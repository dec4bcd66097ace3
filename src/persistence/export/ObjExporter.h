#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Engine {
class Material;
class MeshFilter;
}  // namespace Engine

namespace Isleforge {

class ObjWriter;

/// Writes the town, its shore and its birds as a Wavefront OBJ model round the origin, with a material file and the
/// colour atlas beside it.
class ObjExporter : public Component {
 public:
  /// One group of the model.
  struct MaterialToExport {
    bool Has(const Material* material) const;

    std::string exportName;
    bool canBeProp = false;    ///< It takes the loose prop meshes of its materials.
    bool canBeModule = false;  ///< It takes the merged meshes of its materials.
    std::vector<const Material*> materials;
  };

  /// Asks where to write. With no way to ask, it writes to the persistent-data folder under the default name.
  void Export();
  /// Writes the three files, up to the first that fails, which is logged. An empty path does nothing.
  void Action(const std::filesystem::path& objPath);
  /// Builds `outputString`.
  void Do(std::string_view mtlName);
  /// Appends one mesh to `outputString`, as a group that has no material.
  void AddMesh(ObjWriter& writer, const MeshFilter& filter, const float4x4& matrix);

  WorldMaster* master = nullptr;
  std::vector<MaterialToExport> materialsToExport;
  std::string outputString;  ///< Let go of once it is written: a city's takes tens of megabytes.
  std::string mtlString;
  Event<const std::filesystem::path&> onExported;

 private:
  std::filesystem::path StartFolder() const;
  std::string DefaultName() const;
  void RememberFolder(const std::string& folder);
  void WriteFiles(const std::filesystem::path& objPath);
};

}  // namespace Isleforge
