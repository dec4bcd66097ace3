/*
 * Turns what the kit refers to by key, id and name into direct links: corner keys to lookup
 * entries, meshes to materials and prop placements to props.
 */
#include "modules/kit/ModuleLibrary.h"

#include <algorithm>

#include "modules/kit/ModuleMath.h"

namespace Isleforge::Modules {

void ModuleLibrary::Setup() {
  cornerDict.clear();
  cornerDict.reserve(cornerLookups.size());
  for (size_t i = 0; i < cornerLookups.size(); i++) {
    const ByteQube& key = cornerLookups[i].values;
    // emplace leaves an existing key alone and reports false, so a duplicate is caught here rather
    // than silently losing its entry.
    if (!cornerDict.emplace(key, i).second) throw std::invalid_argument("two lookups answer " + key.ToString());
  }
}

void ModuleLibrary::ResolveMaterials(Material& houseMaterial, Material& fenceMaterial) {
  for (ModuleMesh& mesh : moduleMeshes) {
    mesh.material = mesh.materialId == MaterialId::Fence ? &fenceMaterial : &houseMaterial;
  }
}

void ModuleLibrary::ResolveProps(FunctionRef<Prop*(std::string_view name)> find) {
  std::vector<Prop*> props;
  for (const std::string& name : propNames) props.push_back(find(name));

  const auto resolve = [&](BaseModule& module) {
    // propIndex counts along propNames, so props must keep that order.
    for (PropPlacement& placement : module.propPlacements) placement.prop = props[placement.propIndex];
  };
  std::ranges::for_each(modules, resolve);
  std::ranges::for_each(decorModules, resolve);
}

bool ModuleLibrary::GetDecorOverlap(OrientedModule decor0, OrientedModule decor1) const {
  // A binary search finds its key reliably only while decorOverlaps is sorted.
  return std::ranges::binary_search(decorOverlaps, ModuleMath::GetBidirectionalHash(decor0, decor1));
}

}  // namespace Isleforge::Modules
