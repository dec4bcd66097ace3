/*
 * Loads a mesh on its first request; map entries never move, so returned references outlast later
 * loads.
 */
#include "dressing/effects/AssetShelf.h"

#include "engine/render/MeshFile.h"

namespace Isleforge {

Mesh& AssetShelf::Model(const std::string& name) {
  const auto [entry, isNew] = models.try_emplace(name);
  if (isNew) LoadMesh(entry->second, "models/" + name + ".mesh");
  return entry->second;
}

}  // namespace Isleforge
