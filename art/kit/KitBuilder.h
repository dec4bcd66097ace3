#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "art/kit/OutlineCheck.h"
#include "art/kit/parts/Decorations.h"
#include "art/kit/plan/Faces.h"
#include "modules/kit/ModuleLibrary.h"

namespace Isleforge::Kit {

/// Fills a module library: draws every plan of a key once, and files it under that key's four quarter turns.
class KitBuilder {
 public:
  explicit KitBuilder(ModuleLibrary& library) : library(library), outlineCheck(library) {}

  /// Throws if any module is faulty, naming its key.
  void Build();

 private:
  struct Offer {
    uint16_t module;
    const CellPlan* plan;
  };

  void AddKey(const ByteQube& key);
  void AddLookup(const ByteQube& key, int turn, std::vector<Offer> offers);
  uint16_t AddModule(const CellPlan& plan);
  void AddDecorations(const CellPlan& plan, Module& module);
  uint16_t AddDecoration(const CellPlan& plan, const Decoration& decoration);
  std::vector<OrientedModule> AddMeshes(const CellPlan& plan, const Draft& drawn, bool isDecor);
  const std::vector<uint16_t>& MeshesOf(const Sketch& sketch, const ModuleMesh& blank);

  ModuleLibrary& library;
  ProfileTable profiles;
  OutlineCheck outlineCheck;
  Draft draft;
  std::unordered_set<ByteQube, ByteQubeHash> filedKeys;
  std::unordered_map<std::string, std::vector<uint16_t>> meshesBySketch;
  std::map<std::vector<int>, uint16_t> decorationsByContent;
};

}  // namespace Isleforge::Kit
