#pragma once

#include "graph/Graph.h"
#include "modules/kit/ModuleLibrary.h"
#include "support/TestGame.h"

namespace Isleforge {

/// The game with a kit for tests to fill. At first every cell of one colour has one module, which has no meshes and
/// shows the closed id where a face's four corners are filled, else the open one.
class PlainKitGame : public TestGame {
 public:
  PlainKitGame();

  /// Puts blocks of one colour on the town's first column, and settles.
  void Stack(std::initializer_list<int> heights, VoxelType color = VoxelType::Red);
  /// A cell of one of the squares round that column.
  Qube& Cell(int level, int square = 0) const {
    return *world.graph->FindCorner(column)->squares[square]->qubes[level];
  }
  /// Solves the cells anew, as if their corners had changed.
  void Solve(const std::vector<Qube*>& cells);

  /// The candidates of all cells that are like this one.
  std::vector<OrientedModule>& OffersFor(const Qube& qube) {
    return kit.cornerLookups[qube.possibleModuleListIndex].orientedModules;
  }
  Module& ModuleOf(const Qube& qube) { return kit.modules[qube.possibleModules.front().orientedModule.moduleIndex]; }

  // They look the same in every orientation.
  OrientedModule NewModule(const SideProfile& sides, int16_t cost);
  OrientedModule NewDecor(const SideProfile& sides, int16_t cost);

  ModuleLibrary& kit = *world.moduleLibrary;
  const int2 column;

 private:
  void Describe(BaseModule& module, const SideProfile& sides, int16_t cost);
};

}  // namespace Isleforge
