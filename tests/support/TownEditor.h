#pragma once

#include <random>
#include <vector>

#include "graph/Graph.h"
#include "graph/Maker.h"
#include "support/TestGame.h"

namespace Isleforge {

/// Edits a running game's town by grid position, through the history as a player would. Nothing here runs a frame,
/// except where it says so.
class TownEditor {
 public:
  /// Empties the town, centres it there and settles.
  explicit TownEditor(TestGame& game, int2 center = int2(0));

  /// The `count` grid vertices nearest to a hex position, nearest first. The grid must be there.
  std::vector<int2> VerticesNear(int2 center, int count) const;
  /// The vertices that share an edge with this one.
  std::vector<int2> Neighbours(int2 hexPos) const;

  /// Adds voxels from height 0 up to `top`, one step each.
  void AddColumn(int2 hexPos, int top, VoxelType color = VoxelType::Red);
  void UndoAll();
  /// The town's records, with camera and sun at their defaults.
  SaveData Records() const;

  TestGame& game;
  Graph& graph = *game.world.graph;
  Maker& maker = *game.world.maker;
  int2 origin;  ///< The vertex nearest to the centre.
};

/// Seeded edits in a small part of the grid, so that they keep running into each other.
class RandomEdits {
 public:
  RandomEdits(TownEditor& editor, uint32_t seed, int vertexCount = 20, int heightCount = 5, int colorCount = 3);

  /// One add, removal, paint, undo or redo. False if the town refused it, as it does during a load.
  bool Edit();
  /// Starts the load of a town that stood earlier, and keeps the present one for later.
  void BeginLoad();
  /// Runs up to that many steps of the rebuild machine, which leaves it anywhere.
  void StepMachine(int maxSteps);
  /// Runs one frame whose budget ends after anything from one step to a thousand.
  void RunShortFrame();
  int Below(int count) { return static_cast<int>(random() % count); }

 private:
  TownEditor& editor;
  std::mt19937 random;
  std::vector<int2> vertices;
  std::vector<SaveData> earlierTowns;
  int heightCount;
  int colorCount;
};

}  // namespace Isleforge
