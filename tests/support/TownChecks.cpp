/*
 * Inspects a world from outside and returns what is wrong as lines of text, so an empty list means
 * that nothing was found. The checks for a standing town walk its cells: whether the chosen
 * modules fit each other across faces, whether the containers show those modules, and whether the
 * containers' parts and the free lists together account for the merged meshes. They expect a world
 * whose rebuilding has ended. For a cleared town, another check counts what remains in the graph,
 * the pools and the meshes.
 */
#include "support/TownChecks.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <span>

#include "dressing/life/BirdFlock.h"
#include "dressing/life/ButterflyFlock.h"
#include "dressing/shore/Sandbanker.h"
#include "engine/render/MeshRenderer.h"
#include "graph/Graph.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/builder/ModuleContainer.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/meshes/BigMeshMaster.h"
#include "support/FlockChecks.h"
#include "support/PropChecks.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

template <class Visit>
void ForEachCell(const WorldMaster& world, const Visit& visit) {
  // Goes through the squares in the graph only, so cells in the pool are not visited.
  for (const Square& square : world.graph->squares()) {
    for (const Qube* qube : square.qubes) visit(*qube);
  }
}

std::string NameOf(const Qube& qube) {
  const int2 key = qube.square().hexPosSum();
  return fmt::format("cell ({}, {}) level {} {}", key.x, key.y, qube.level(), qube.cornerValues.ToString());
}

bool FaceMatches(const Qube& qube, int face) {
  const SideProfile& sides = qube.possibleModules.front().sides;
  const auto [neighbor, backFace] = Graph::GetQubeRelation(qube, face);
  // With nothing beyond, any face but the upper one passes at level 0; elsewhere the id must be
  // the open one.
  if (!neighbor) return (qube.level() == 0 && face != Qube::faceAbove) || sides.Get0(face) == SideProfile::openId;
  if (neighbor->fullyCovered()) return sides.Get0(face) == SideProfile::closedId;
  // A neighbor without modules is let through, because CheckFacesMatch reports that cell by
  // itself.
  return neighbor->possibleModules.empty() ||
         sides.Get0(face) == neighbor->possibleModules.front().sides.Get1(backFace);
}

/// Whether every id that the cell's decorations show or need on the face is met by a decoration beyond it.
bool DecorFaceMatches(const Qube& qube, int face) {
  // Named fields, not a structured binding: the lambdas below capture them, which clang 14 does not allow of bindings.
  const Qube::Relation relation = Graph::GetQubeRelation(qube, face);
  const Qube* const neighbor = relation.qube;
  const int backFace = relation.indexInOther;
  // The first module is the cell's main one and the rest are its decorations. The empty case needs
  // its own branch, since subspan(1) of nothing is undefined.
  const auto decorOf = [](const Qube* cell) {
    return !cell || cell->possibleModules.empty() ? std::span<const OrientedModuleSides>()
                                                  : std::span(cell->possibleModules).subspan(1);
  };
  const auto met = [&](uint16_t id, uint16_t (SideProfile::*across)(int) const) {
    // An open id asks for nothing. Any other, say 7 from Get0, needs a decoration across the face
    // with 7 in Get1; without a neighbor there is none, so it fails.
    return id == SideProfile::openId || std::ranges::any_of(decorOf(neighbor), [&](const auto& theirs) {
             return (theirs.sides.*across)(backFace) == id;
           });
  };
  return std::ranges::all_of(decorOf(&qube), [&](const OrientedModuleSides& ours) {
    return met(ours.sides.Get0(face), &SideProfile::Get1) && met(ours.sides.Get1(face), &SideProfile::Get0);
  });
}

/// Whether the geometry itself takes only colours that the cell has. Stone is always allowed.
bool IsInColorsOf(const BigMeshPart& part, const Qube& qube) {
  uint32_t allowed = 1u << ToByte(VoxelType::Ground);
  for (int corner = 0; corner < 8; ++corner) allowed |= 1u << qube.cornerValues[corner];
  return std::ranges::all_of(part.vertIndexes, [&](uint16_t slot) {
    const float2 uv = part.bigMesh->uvs[slot];
    // The uv picks a tile in a grid 4 wide, and the tile's number is a bit in the mask: (0.3, 0.6)
    // gives column 1 and row 2, so bit 1 + 4 * 2 = 9.
    return allowed >> (FloorToInt(uv.x * 4) + 4 * (FloorToInt(uv.y * 4) % 8)) & 1;
  });
}

bool ShowsItsModules(const Qube& qube) {
  const auto& wanted = qube.possibleModules;
  // Module 0 counts like no module at all: the cell may then have no container.
  const bool showsNothing = wanted.empty() || wanted.front().orientedModule.moduleIndex == 0;
  const ChildrenOf<ModuleContainer> shown = ContainersOf(qube);
  if (shown.size() != (showsNothing ? 0 : std::ssize(wanted))) return false;
  for (int i = 0; i < shown.size(); ++i) {
    // Order matters: container i must carry module i, and have been made for the cell's present
    // corners.
    if (shown[i].orientedModule != wanted[i].orientedModule || shown[i].cornerValues != qube.cornerValues) return false;
    if (!std::ranges::all_of(shown[i].bigMeshParts, [&](const auto& part) { return IsInColorsOf(part, qube); })) {
      return false;
    }
  }
  return true;
}

/// How often each slot of a merged mesh has been claimed.
struct Claims {
  explicit Claims(const BigMesh& bigMesh) : verts(bigMesh.createdCount), tris(bigMesh.tris.size() / 3) {
    // Free slots are claimed first; CheckMergedMeshes adds the parts in use later.
    Add(bigMesh.availableIndexes, bigMesh.availableTris);
  }

  void Add(const std::vector<uint16_t>& vertSlots, const std::vector<int>& triStarts) {
    for (const uint16_t slot : vertSlots) ++verts.at(slot);
    // Triangles are listed by their first index, so a start of 6 is triangle 2.
    for (const int start : triStarts) ++tris.at(start / 3);
  }

  bool eachOnce() const {
    // A count of 0 is a slot that got lost, and 2 one that is used twice or used while listed as
    // free.
    return std::ranges::count(verts, 1) == std::ssize(verts) && std::ranges::count(tris, 1) == std::ssize(tris);
  }

  std::vector<uint8_t> verts, tris;
};

bool IsUploaded(const BigMesh& bigMesh) {
  const Mesh& mesh = bigMesh.mesh;
  // Whole arrays are compared, so a change not yet passed on to the mesh shows up.
  return mesh.vertices() == bigMesh.verts && mesh.normals() == bigMesh.normals && mesh.tangents() == bigMesh.tangents &&
         mesh.uvs() == bigMesh.uvs && mesh.triangles() == bigMesh.tris;
}

}  // namespace

Problems CheckTownAtRest(const WorldMaster& world) {
  Problems problems;
  for (const auto check : {CheckFacesMatch, CheckCellsShowTheirModules, CheckMergedMeshes, CheckFlocks, CheckProps}) {
    std::ranges::move(check(world), std::back_inserter(problems));
  }
  return problems;
}

Problems CheckFacesMatch(const WorldMaster& world) {
  Problems problems;
  ForEachCell(world, [&](const Qube& qube) {
    if (qube.fullyCovered()) return;
    if (qube.possibleModules.empty()) return problems.push_back(NameOf(qube) + " has no module");
    for (int face = 0; face < Qube::faceCount; ++face) {
      if (!FaceMatches(qube, face)) problems.push_back(fmt::format("{} does not match on face {}", NameOf(qube), face));
      if (!DecorFaceMatches(qube, face)) {
        problems.push_back(fmt::format("{} decorations do not match on face {}", NameOf(qube), face));
      }
    }
  });
  return problems;
}

Problems CheckCellsShowTheirModules(const WorldMaster& world) {
  Problems problems;
  ForEachCell(world, [&](const Qube& qube) {
    if (!ShowsItsModules(qube)) problems.push_back(NameOf(qube) + " shows something else than it should");
  });
  return problems;
}

Problems CheckMergedMeshes(const WorldMaster& world) {
  std::set<const Material*> cellMaterials;
  for (const ModuleMesh& mesh : world.moduleLibrary->moduleMeshes) cellMaterials.insert(mesh.material);

  Problems problems;
  std::map<const BigMesh*, Claims> claims;
  for (const BigMeshGroup* group : world.bigMeshMaster->bigMeshGroups) {
    for (const BigMesh* bigMesh : group->bigMeshes) {
      if (!IsUploaded(*bigMesh)) problems.push_back(group->object().name + ": what is drawn is out of date");
      // Only meshes with a cell material are tallied, since the cells' containers are the only
      // users counted below.
      if (cellMaterials.contains(group->material)) claims.emplace(bigMesh, *bigMesh);
    }
  }
  ForEachCell(world, [&](const Qube& qube) {
    for (const ModuleContainer& container : ContainersOf(qube)) {
      for (const BigMeshPart& part : container.bigMeshParts) {
        // `at` throws if a part lies in a mesh that was not tallied above.
        if (part.bigMesh) claims.at(part.bigMesh).Add(part.vertIndexes, part.triIndexes);
      }
    }
  });
  for (const auto& [bigMesh, claimed] : claims) {
    if (!claimed.eachOnce()) problems.push_back(bigMesh->bigMeshGroup.object().name + ": a slot is lost or shared");
  }
  return problems;
}

Problems CheckTownIsGone(const WorldMaster& world) {
  Problems problems = CheckPropsAreGone(world);
  const auto expectNone = [&](std::string_view what, size_t count) {
    if (count > 0) problems.push_back(fmt::format("{} left: {}", what, count));
  };

  const Graph& graph = *world.graph;
  expectNone("corners", graph.corners().size() + graph.cornerDict.size());
  expectNone("squares", graph.squares().size() + graph.squareDict.size());
  expectNone("open edges", graph.edgeDict.size());
  // Pooled cells are out of ForEachCell's reach, so they are asked here.
  for (const Qube& spare : ChildrenOf<Qube>(*graph.qubePool)) expectNone("modules", ContainersOf(spare).size());
  expectNone("containers to take down", world.moduleBuilder->moduleContainersToDeconstruct->childCount());

  for (const BigMeshGroup* group : world.bigMeshMaster->bigMeshGroups) {
    for (const BigMesh* bigMesh : group->bigMeshes) {
      // The sum is 0 only if both the record of slots and the mesh itself are empty.
      expectNone("vertices of " + group->object().name, bigMesh->createdCount + bigMesh->mesh.vertexCount());
    }
  }
  expectNone("perches", world.flock->birdLandingCount);
  expectNone("flowers", world.butterflyFlock->landingCount);
  expectNone("sand", world.sandbanker->sandMf->sharedMesh->vertexCount());
  expectNone("shallow water", world.sandbanker->waterMf->sharedMesh->vertexCount());
  return problems;
}

std::vector<std::string> DescribeModules(const WorldMaster& world) {
  std::vector<std::string> lines;
  ForEachCell(world, [&](const Qube& qube) {
    std::string& line = lines.emplace_back(NameOf(qube));
    for (const ModuleContainer& container : ContainersOf(qube)) line += container.orientedModule.ToString();
  });
  // Sorting makes the result independent of the order in which the graph holds its squares, so two
  // worlds can be compared line by line.
  std::ranges::sort(lines);
  return lines;
}

}  // namespace Isleforge
