/*
 * Gives tests a small patch of grid in a running game and edits the town there through Maker, so
 * that changes join its history. Loading a town with one corner centres the grid, and vertices are
 * then found by walking from edge to edge. The random edits draw place, height, colour and kind
 * from one seeded generator, so adding or reordering a draw changes all that follow.
 */
#include "support/TownEditor.h"

#include <stdexcept>

#include "world/grid/GridGenerator.h"

namespace Isleforge {

TownEditor::TownEditor(TestGame& game, int2 center) : game(game) {
  SaveData empty;
  empty.corners = {{center.x, center.y, 0}};
  game.Load(empty);
  origin = VerticesNear(center, 1).front();
}

std::vector<int2> TownEditor::VerticesNear(int2 center, int count) const {
  const float2 centerPos = GridGenerator::HexToPlane(center);
  // Just off the centre, which may itself be a vertex.
  const Vert nearest = maker.grid().GetClostestVertPosition(centerPos + 0.01f);
  if (!nearest.validPosition()) throw std::runtime_error("There is no grid there");

  std::vector<int2> found = {nearest.hexPos};
  // Walks outwards until about twice the wanted number is found, because a vertex fewer edges away
  // may still lie farther off. The sort then picks the nearest.
  for (size_t next = 0; next < found.size() && std::ssize(found) < 2 * count; ++next) {
    for (const int2& neighbour : Neighbours(found[next])) {
      if (std::ranges::find(found, neighbour) == found.end()) found.push_back(neighbour);
    }
  }
  std::ranges::stable_sort(found, {},
                           [&](int2 vertex) { return SqrLength(GridGenerator::HexToPlane(vertex) - centerPos); });
  found.resize(std::min<size_t>(count, found.size()));
  return found;
}

std::vector<int2> TownEditor::Neighbours(int2 hexPos) const {
  std::vector<int2> neighbours;
  const Vert vert = maker.grid().GetVertOrIterate(hexPos);
  for (const Quad& quad : vert.quads()) {
    // Takes from each quad only the corner after this one, wrapping from index 3 to 0, so an edge
    // shared by two quads that wind alike is listed once.
    neighbours.push_back(quad.v[(std::ranges::find(quad.v, hexPos) - quad.v.begin() + 1) % 4]);
  }
  return neighbours;
}

void TownEditor::AddColumn(int2 hexPos, int top, VoxelType color) {
  for (int height = 0; height <= top; ++height) {
    if (!maker.AddAt(hexPos, height, color)) throw std::runtime_error("The town refused a block");
  }
}

void TownEditor::UndoAll() {
  while (maker.Undo()) {
  }
}

SaveData TownEditor::Records() const {
  SaveData records;
  records.Clear();
  graph.Save(records);
  return records;
}

RandomEdits::RandomEdits(TownEditor& editor, uint32_t seed, int vertexCount, int heightCount, int colorCount)
    : editor(editor),
      random(seed),
      vertices(editor.VerticesNear(editor.origin, vertexCount)),
      earlierTowns{editor.Records()},
      heightCount(heightCount),
      colorCount(colorCount) {}

bool RandomEdits::Edit() {
  const int2 hexPos = vertices[Below(vertices.size())];
  const int height = Below(heightCount);
  const auto color = static_cast<VoxelType>(Below(colorCount));
  const int choice = Below(10);
  Maker& maker = editor.maker;
  if (choice == 0) return maker.Undo();
  if (choice == 1) return maker.CanRedo() ? maker.Redo() : maker.Undo() && maker.Redo();
  if (!editor.graph.CheckVoxel(hexPos, height)) return maker.AddAt(hexPos, height, color);
  // Choices 0 and 1 have returned by now, so on a filled spot 2 and 3 paint and 4 to 9 remove.
  return choice < 4 ? maker.PaintAt(hexPos, height, color) : maker.RemoveAt(hexPos, height) != nullptr;
}

void RandomEdits::BeginLoad() {
  // Drawn before the present town joins the list, so that the load goes back to an earlier entry.
  const int earlier = Below(earlierTowns.size());
  earlierTowns.push_back(editor.Records());
  editor.game.world.Load(earlierTowns[earlier]);
}

void RandomEdits::StepMachine(int maxSteps) {
  WorldMaster& world = editor.game.world;
  for (int steps = Below(maxSteps + 1); steps > 0 && world.Iterate();) --steps;
}

void RandomEdits::RunShortFrame() {
  // The shift gives a bound from 2 to 1024, so the readings range from 2 to 1025, and short frames
  // are far likelier than long ones.
  const int stopwatchReadings = 2 + Below(2 << Below(10));
  double& readingStep = editor.game.machine.clock.readingStep;
  const double usual = std::exchange(readingStep, UniversalStopwatch::budgetMilliseconds / 1000.0 / stopwatchReadings);
  editor.game.Frames(1);
  readingStep = usual;
}

}  // namespace Isleforge
