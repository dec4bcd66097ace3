/*
 * Adds the ground, the graph, the maker with its undo and redo sounds, and the text save system,
 * and gives the last three the hub. The ground comes first because the graph takes a pointer to
 * its collider.
 */
#include "app/world/WorldSetup.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "graph/Graph.h"
#include "graph/Maker.h"
#include "persistence/TextSaveSystem.h"
#include "world/LayerMaster.h"

namespace Isleforge {

void AddTown(WorldMaster& master) {
  SceneObject& ground = master.object().AddChild("Ground");
  // Its own layer lets a ray or a mask tell the ground from the town.
  ground.layer = LayerMaster::groundLayer;

  Graph& graph = master.object().AddChild("Graph").Add<Graph>();
  graph.master = &master;
  graph.groundCollider = &ground.Add<BoxCollider>();
  master.graph = &graph;

  Maker& maker = master.object().AddChild("Maker").Add<Maker>();
  maker.master = &master;
  maker.undoClip = AudioClip::Load("undo");
  maker.redoClip = AudioClip::Load("redo");
  master.maker = &maker;

  master.textSaveSystem = &master.object().AddChild("TextSaveSystem").Add<TextSaveSystem>();
  master.textSaveSystem->master = &master;
}

}  // namespace Isleforge
