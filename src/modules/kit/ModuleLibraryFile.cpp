/*
 * Turns a module library into bytes and back, with one field list per record type serving both
 * directions. Write emits a signature and then the library. Read checks the signature, fills the
 * library, requires that no bytes are left, checks the indexes and calls Setup, in that order. A
 * failed check throws FormatError inside and leaves Read as AssetError.
 */
#include "modules/kit/ModuleLibraryFile.h"

#include <algorithm>
#include <array>

#include "engine/codecs/Records.h"
#include "engine/host/Assets.h"

namespace Isleforge::Modules::ModuleLibraryFile {
namespace {

constexpr std::array<char, 8> signature{'Q', 'U', 'A', 'Y', 'K', 'I', 'T', '1'};

// The order inside an io call is the order in the byte stream, for reading and writing alike, so
// moving, adding or dropping a field changes the format and files written before no longer match.
// `auto&` binds to const records when writing and to mutable ones when reading.
struct Layout {
  static void Fields(auto& io, Is<OrientedModule> auto& it) { io(it.moduleIndex, it.flags); }
  static void Fields(auto& io, Is<CornerLookup> auto& it) { io(it.values, it.orientedModules); }
  static void Fields(auto& io, Is<PropPlacement> auto& it) {
    // The pointer `prop` is left out, since an address means nothing in a file; `propIndex` stands
    // in for it.
    io(it.pos, it.scale, it.rotationByte, it.propIndex, it.corner, it.prioAdd);
  }
  static void Fields(auto& io, Is<DecorModule> auto& it) {
    io(it.cost, it.profileIndexes, it.orientedModuleMeshes, it.propPlacements);
  }
  static void Fields(auto& io, Is<Module> auto& it) {
    io(it.cost, it.profileIndexes, it.orientedModuleMeshes, it.propPlacements, it.decorModules, it.cornerLinks);
  }
  static void Fields(auto& io, Is<ModuleMesh> auto& it) {
    io(it.materialId, it.verts, it.normals, it.tangents, it.concavity, it.uvs, it.outlineUvs, it.tris, it.materialType,
       it.corner);
  }
  static void Fields(auto& io, Is<ModuleLibrary> auto& it) {
    io(it.waterSides, it.modules, it.decorModules, it.cornerLookups, it.sideLookups, it.moduleMeshes, it.decorOverlaps,
       it.groundUv0, it.groundUv1, it.propNames);
  }
};

void Require(bool holds, const char* problem) {
  if (!holds) throw FormatError(problem);
}

// An index equal to the limit fails, and an empty range passes even with limit 0. The optional
// projection picks the member to test, such as `moduleIndex`.
bool AllBelow(const auto& indexes, size_t limit, auto... projection) {
  return std::ranges::all_of(
      indexes, [limit](size_t index) { return index < limit; }, projection...);
}

void Validate(const ModuleMesh& mesh) {
  const size_t count = mesh.verts.size();
  Require(count <= ModuleMesh::maxVertCount, "a mesh has too many vertices");
  Require(mesh.normals.size() == count && mesh.tangents.size() == count && mesh.concavity.size() == count &&
              mesh.uvs.size() == count && mesh.outlineUvs.size() == count,
          "a mesh's streams differ in length");
  Require(mesh.tris.size() % 3 == 0 && AllBelow(mesh.tris, count), "a triangle names a missing vertex");
  Require(mesh.materialId <= MaterialId::Fence && mesh.materialType <= MaterialType::Water,
          "a mesh has an unknown material");
}

void Validate(const BaseModule& module, const ModuleLibrary& library) {
  Require(AllBelow(module.profileIndexes, library.sideLookups.size()), "a module names a missing side profile");
  Require(AllBelow(module.orientedModuleMeshes, library.moduleMeshes.size(), &OrientedModule::moduleIndex),
          "a module names a missing mesh");
  for (const PropPlacement& placement : module.propPlacements) {
    Require(placement.propIndex < library.propNames.size(), "a module names a missing prop");
    // `corner` is signed and a negative value means no corner, so it has just an upper bound here.
    Require(placement.corner < 8, "a prop stands on a missing corner");
  }
}

void Validate(const ModuleLibrary& library) {
  // The emptiness test comes first because `modules[0]` is undefined on an empty list.
  Require(!library.modules.empty() && library.modules[0].orientedModuleMeshes.empty() &&
              library.modules[0].decorModules.empty(),
          "module 0 is not empty");
  Require(std::ranges::is_sorted(library.decorOverlaps), "the decoration overlaps are out of order");
  for (const ModuleMesh& mesh : library.moduleMeshes) Validate(mesh);
  for (const DecorModule& decor : library.decorModules) Validate(decor, library);
  for (const Module& module : library.modules) {
    Validate(module, library);
    Require(AllBelow(module.decorModules, library.decorModules.size(), &OrientedModule::moduleIndex),
            "a module names a missing decoration");
  }
  for (const CornerLookup& lookup : library.cornerLookups) {
    Require(AllBelow(lookup.orientedModules, library.modules.size(), &OrientedModule::moduleIndex),
            "a corner lookup names a missing module");
  }
}

}  // namespace

std::vector<uint8_t> Write(const ModuleLibrary& library) {
  RecordWriter<Layout> writer;
  writer(signature, library);
  // `bytes` is a member of a local, which a plain return would copy.
  return std::move(writer.bytes);
}

// The library is filled in place, so after a throw it can hold partly read or unchecked data and
// must not be used.
void Read(std::span<const uint8_t> bytes, ModuleLibrary& library) try {
  RecordReader<Layout> reader(bytes);
  std::array<char, 8> found{};
  reader(found);
  // The signature is read on its own so that foreign bytes are refused before the library is
  // touched.
  Require(found == signature, "it is not a module library of this version");
  reader(library);
  Require(reader.remaining() == 0, "it goes on past its end");
  Validate(library);
  library.Setup();
} catch (const FormatError& error) {
  throw AssetError(assetName, error.what());
} catch (const std::invalid_argument& error) {
  throw AssetError(assetName, error.what());
}

void Load(ModuleLibrary& library) { Read(Assets::ReadBytes(assetName), library); }

}  // namespace Isleforge::Modules::ModuleLibraryFile
