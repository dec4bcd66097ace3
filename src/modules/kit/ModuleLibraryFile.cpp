#include "modules/kit/ModuleLibraryFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/host/Assets.h"

namespace Isleforge::Modules::ModuleLibraryFile {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

constexpr std::array<char, 8> signature{'Q', 'U', 'A', 'Y', 'K', 'I', 'T', '1'};

/// Stored as it lies in memory, having no padding and no pointers.
template <class T>
concept Plain = std::has_unique_object_representations_v<T> && !std::is_same_v<T, PropPlacement>;

template <class T, class Record>
concept Is = std::is_same_v<std::remove_const_t<T>, Record>;

// The layout, once for reading and for writing. A list is its 32-bit length and then its entries.
void Fields(auto& io, Is<OrientedModule> auto& it) { io(it.moduleIndex, it.flags); }
void Fields(auto& io, Is<CornerLookup> auto& it) { io(it.values, it.orientedModules); }
void Fields(auto& io, Is<PropPlacement> auto& it) {
  io(it.pos, it.scale, it.rotationByte, it.propIndex, it.corner, it.prioAdd);
}
void Fields(auto& io, Is<DecorModule> auto& it) {
  io(it.cost, it.profileIndexes, it.orientedModuleMeshes, it.propPlacements);
}
void Fields(auto& io, Is<Module> auto& it) {
  io(it.cost, it.profileIndexes, it.orientedModuleMeshes, it.propPlacements, it.decorModules, it.cornerLinks);
}
void Fields(auto& io, Is<ModuleMesh> auto& it) {
  io(it.materialId, it.verts, it.normals, it.tangents, it.concavity, it.uvs, it.outlineUvs, it.tris, it.materialType,
     it.corner);
}
void Fields(auto& io, Is<ModuleLibrary> auto& it) {
  io(it.waterSides, it.modules, it.decorModules, it.cornerLookups, it.sideLookups, it.moduleMeshes, it.decorOverlaps,
     it.groundUv0, it.groundUv1, it.propNames);
}

void Require(bool holds, const char* problem) {
  if (!holds) throw AssetError(assetName, problem);
}

class Writer {
 public:
  void operator()(const auto&... values) { (Put(values), ...); }

  std::vector<uint8_t> bytes;

 private:
  template <class T>
  void Put(const T& value) {
    if constexpr (Plain<T>) {
      const size_t start = bytes.size();
      bytes.resize(start + sizeof value);
      std::memcpy(&bytes[start], &value, sizeof value);
    } else if constexpr (requires { value.size(); }) {
      Put(static_cast<uint32_t>(value.size()));
      for (const auto& entry : value) Put(entry);
    } else {
      Fields(*this, value);
    }
  }
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : rest(bytes) {}

  void operator()(auto&... values) { (Get(values), ...); }

  std::span<const uint8_t> rest;

 private:
  void Copy(void* to, size_t size) {
    Require(size <= rest.size(), "it ends too soon");
    if (size > 0) std::memcpy(to, rest.data(), size);
    rest = rest.subspan(size);
  }

  template <class T>
  void Get(T& value) {
    if constexpr (Plain<T>) {
      Copy(&value, sizeof value);
    } else if constexpr (requires { value.size(); }) {
      GetList(value);
    } else {
      Fields(*this, value);
    }
  }

  template <class List>
  void GetList(List& list) {
    uint32_t count = 0;
    Get(count);
    Require(count <= rest.size(), "a list is longer than the file");
    list.resize(count);
    if constexpr (Plain<typename List::value_type>) {
      Copy(list.data(), count * sizeof list[0]);
    } else {
      for (auto& entry : list) Get(entry);
    }
  }
};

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
    Require(placement.corner < 8, "a prop stands on a missing corner");
  }
}

void Validate(const ModuleLibrary& library) {
  Require(!library.modules.empty() && library.modules[0].orientedModuleMeshes.empty(), "module 0 is not empty");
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
  Writer writer;
  writer(signature);
  Fields(writer, library);
  return std::move(writer.bytes);
}

void Read(std::span<const uint8_t> bytes, ModuleLibrary& library) {
  Reader reader(bytes);
  std::array<char, 8> found{};
  reader(found);
  Require(found == signature, "it is not a module library of this version");
  Fields(reader, library);
  Require(reader.rest.empty(), "it goes on past its end");
  Validate(library);
  try {
    library.Setup();
  } catch (const std::invalid_argument& error) {
    throw AssetError(assetName, error.what());
  }
}

void Load(ModuleLibrary& library) { Read(Assets::ReadBytes(assetName), library); }

}  // namespace Isleforge::Modules::ModuleLibraryFile
