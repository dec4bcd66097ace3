#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/scene/Component.h"
#include "graph/ByteQube.h"
#include "modules/kit/OrientedModule.h"
#include "modules/kit/OutlineUv.h"
#include "modules/kit/PropPlacement.h"

namespace Engine {
class Material;
}

namespace Isleforge::Modules {

/// The shore follows the `None` meshes; a decoration's `Dirt` meshes take the stone colour.
enum class MaterialType : uint8_t { None, Ground, Dirt, Water };

/// How the library's file names a mesh's material: `MaterialMaster::houseMaterial` or `fenceMaterial`.
enum class MaterialId : uint8_t { House, Fence };

/// A mesh of one material and one colour, in the unit cell. Every stream has one entry a vertex.
struct ModuleMesh {
  static constexpr size_t maxVertCount = 256;

  Material* material = nullptr;  ///< Null until `ModuleLibrary::ResolveMaterials`.
  std::vector<SbyteFloat3> verts;
  std::vector<SbyteFloat3> normals;
  std::vector<SbyteFloat3> tangents;
  std::vector<ByteFloat> concavity;
  std::vector<ByteFloat2> uvs;
  std::vector<OutlineUv> outlineUvs;
  std::vector<uint8_t> tris;
  MaterialType materialType = MaterialType::None;
  uint8_t corner = 0;  ///< The highest set bit names the corner whose colour the mesh takes.
  MaterialId materialId = MaterialId::House;
};

struct BaseModule {
  int16_t cost = 0;                          ///< Lower is preferred.
  std::array<uint16_t, 8> profileIndexes{};  ///< Into `sideLookups`, one for each orientation.
  std::vector<OrientedModule> orientedModuleMeshes;
  std::vector<PropPlacement> propPlacements;
};

/// What fills one cell.
struct Module : BaseModule {
  std::vector<OrientedModule> decorModules;  ///< The decorations that it may carry.
  int32_t cornerLinks = 0;                   ///< One bit for each pair of corners that it joins.
};

/// An addition to a module, which may run on into the next cell.
struct DecorModule : BaseModule {};

/// The candidates for one corner key. Entries with the same side profile stand next to each other.
struct CornerLookup {
  ByteQube values;
  std::vector<OrientedModule> orientedModules;
};

/// The kit that every cell is built from. It is made by art/kit, read by `ModuleLibraryFile`, and never changes once
/// the world is wired.
class ModuleLibrary : public Component {
 public:
  /// Indexes `cornerLookups`. Throws `std::invalid_argument` at a key that is there twice.
  void Setup();

  void ResolveMaterials(Material& houseMaterial, Material& fenceMaterial);
  /// Points every placement at the template that `find` gives for its name.
  void ResolveProps(FunctionRef<Prop*(std::string_view name)> find);

  /// Whether two decorations, as they stand in a cell, may not stand there together.
  bool GetDecorOverlap(OrientedModule decor0, OrientedModule decor1) const;

  std::vector<uint32_t> waterSides;  ///< The ids that a level-0 side may show to the open sea.
  std::vector<Module> modules;       ///< Entry 0 is the empty module.
  std::vector<DecorModule> decorModules;
  std::vector<CornerLookup> cornerLookups;
  std::vector<SideProfile> sideLookups;
  std::vector<ModuleMesh> moduleMeshes;
  std::vector<int32_t> decorOverlaps;  ///< Pair keys, ascending.
  ByteFloat2 groundUv0, groundUv1;
  std::vector<std::string> propNames;

  std::unordered_map<ByteQube, int32_t, ByteQubeHash> cornerDict;  ///< Corner key to index into `cornerLookups`.
};

}  // namespace Isleforge::Modules
