/*
 * Checks how props are dressed onto cells, hidden by overlap, coloured, strung with wires, merged
 * and returned, on a small tower stripped of the kit's own placements. A test builds templates
 * through the placer, then either puts them in a module's placement list and dresses a cell, or
 * stands instances in the open. It reads the outcome from the nodes, the wire container, the
 * collider dictionary, the mesh references and the error log. The fixture fails a test that leaves
 * errors in the log, so a test that provokes one must compare and clear it itself.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "dressing/props/MiscReferences.h"
#include "dressing/props/PropMeshAnimator.h"
#include "dressing/props/PropRadiusIterator.h"
#include "dressing/props/parts/PropBehaviours.h"
#include "dressing/props/parts/PropWireMeshes.h"
#include "dressing/props/parts/Window.h"
#include "modules/builder/ModuleContainer.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/look/MaterialMaster.h"
#include "modules/meshes/WorldMeshes.h"
#include "support/TownEditor.h"

namespace Isleforge {
namespace {

using Layer = PropCollider::Layer;
using testing::IsEmpty;

/// A tower with none of the kit's props, whose cells are dressed with templates of the test's own.
class PropSystem : public testing::Test {
 protected:
  // The placements are cleared before the column is added, so the tower is built bare. Only
  // placements that a test supplies can then produce props.
  PropSystem() {
    for (Module& module : library.modules) module.propPlacements.clear();
    for (DecorModule& decor : library.decorModules) decor.propPlacements.clear();
    editor.AddColumn(editor.origin, 3, VoxelType::Blue);
    game.Wait(1);
    MakeUnitQuad(mesh);
  }

  // Runs after the test's body, so errors logged at any point in it count, including those from
  // its own tidying up.
  ~PropSystem() override { EXPECT_THAT(game.log.errors, IsEmpty()); }

  // Each pointer on the way is followed unchecked, so the column must stand and the square and
  // level must exist at its corner.
  Qube& Cell(int level = 2, int square = 0) {
    return *editor.graph.FindCorner(editor.origin)->squares[square]->qubes[level];
  }

  // The builder copies the priority but reaches the mesh and the game through the fixture. The
  // small collider on the Object layer is what makes two boxes at one place compete.
  Prop& Box(float priority = 0) {
    return placer.AddTemplate("box", [=, this](SceneObject& root) {
      root.Add<PropNode>().priority = priority;
      root.Add<PropCollider>(Layer::Object, Bounds::FromCenter(float3(0), float3(0.2f)));
      ShowMesh(root, &mesh, game.world.materialMaster->houseMaterial);
    });
  }

  // Each call first makes a bunting template of its own, and the anchor's source wire points into
  // that template. Two anchors from one call, or two instances of one template, therefore ask for
  // the same wire, while anchors from separate calls do not and are never paired.
  Prop& Anchor(float3 hook = float3(0)) {
    PropWire* wire = placer
                         .AddTemplate("bunting",
                                      [this](SceneObject& root) {
                                        root.Add<PropNode>();
                                        root.Add<PropWire>();
                                        root.Add<PropWireFlagMesh>();
                                        ShowMesh(root, &mesh, game.world.materialMaster->doorMaterial);
                                      })
                         .object()
                         .Get<PropWire>();
    return placer.AddTemplate("anchor", [wire, hook](SceneObject& root) {
      root.Add<PropNode>().priority = 1;
      // The collider is much larger than the box's, so anchors set as far apart as x = 0.5 and x =
      // -0.5 still overlap on the Anchor layer.
      root.Add<PropCollider>(Layer::Anchor, Bounds::FromCenter(float3(0), float3(2)));
      PropWireAnchor& anchor = root.Add<PropWireAnchor>();
      anchor.srcWire = wire;
      anchor.connectPos = hook;
      anchor.wireConnectorNode = &root.AddChild("hook").Add<PropNode>();
      // The hook is a node of its own below the anchor and starts with no motivation. The wire
      // tests expect it to be on only while a wire hangs, though the anchor itself stays shown.
      anchor.wireConnectorNode->motivations = 0;
    });
  }

  // The placement keeps the prop's address, so the template has to outlive it.
  static PropPlacement At(Prop& prop, float x = 0, float yaw = 0) {
    PropPlacement placement{.pos = float3(x, 0, 0), .prop = &prop};
    placement.SetRotation({0, yaw, 0});
    return placement;
  }

  /// The props that the cell gets, in the order of their placements.
  std::vector<Prop*> Dress(Qube& cell, std::vector<PropPlacement> placements) {
    // Only the cell's first container is read for its module and its props; others that a test
    // adds must be looked at separately.
    ModuleContainer& container = ContainersOf(cell)[0];
    // The old props leave before the new list goes in, so the result holds nothing from an earlier
    // dressing and their instances can be used again.
    placer.RemovePropsFromContainer(container);
    // This replaces the list in the library itself. It stays in force for this module until the
    // next call, also for direct calls to the placer.
    library.modules[container.orientedModule.moduleIndex].propPlacements = std::move(placements);
    placer.PlacePropsInQube(cell);
    std::vector<Prop*> props = container.object().GetAllInChildren<Prop>(Inactive::Include);
    // The children are found in the opposite order to their placements, and tests index the result
    // by placement.
    std::ranges::reverse(props);
    return props;
  }

  /// Stands a prop of one node in the open, with just that priority.
  Prop& Stand(Prop& source, float priority) {
    // The priority and the hide count are set before the check, because the check has to settle
    // from them which of the overlapping nodes is on.
    Prop& prop = placer.GetProp(source, game.top);
    prop.rootNode().priority = priority;
    prop.rootNode().hideCount = 0;
    placer.RecursiveCheck(prop.rootNode());
    return prop;
  }

  /// Two anchors in the open at x and -x, facing each other, strung as a placement strings them.
  std::vector<Prop*> StringFacing(Prop& anchor, float x) {
    // The first end is strung while the second does not exist yet, so it is the second call to
    // String that can complete the pair. The end at positive x comes first in the result.
    std::vector<Prop*> ends;
    for (const float at : {x, -x}) {
      Prop& end = *ends.emplace_back(&placer.GetProp(anchor, game.top));
      end.object().SetPosition({at, 1, 0});
      // The half turn also turns the hook's offset round. With a hook at 0.5 and x = 0.5, the
      // hooks land at 0.5 + 0.5 = 1 and -0.5 - 0.5 = -1.
      end.object().SetRotation(Euler(0, at > 0 ? 0 : 180, 0));
      end.parts[0].anchor->String(placer, 0);
    }
    return ends;
  }

  // Used after a cell has been emptied, so that the next dressing starts from a world at rest.
  void TidyUp() {
    game.world.ResetState();
    game.Settle();
  }

  // Copies of removed meshes hang below the animator while they shrink, so its children are the
  // ones still shrinking.
  int shrinkingCount() const { return game.world.propMeshAnimator->object().childCount(); }

  // Declared before the game, hence destroyed after it: templates and their instances show this
  // mesh by address.
  Mesh mesh;
  TestGame game;
  TownEditor editor{game};
  ModuleLibrary& library = *game.world.moduleLibrary;
  PropPlacer& placer = *game.world.propPlacer;
};

TEST_F(PropSystem, TheStrongerOfTwoOverlappingPropsShowsUntilItGoes) {
  Prop& box = Box();
  // The stronger prop comes first, then second, then neither. On a tie of 2 and 2 the earlier one
  // is expected to win, which is why the comparisons below use >= and not >.
  for (const auto& [first, second] : {std::pair{2.3f, 1.7f}, {1.7f, 2.3f}, {2.f, 2.f}}) {
    Prop& earlier = Stand(box, first);
    Prop& later = Stand(box, second);
    Prop& winner = first >= second ? earlier : later;
    Prop& loser = first >= second ? later : earlier;
    EXPECT_TRUE(winner.rootNode().turnedOn);
    EXPECT_FALSE(loser.rootNode().turnedOn);
    placer.ReturnProp(winner);
    EXPECT_TRUE(loser.rootNode().turnedOn);
    placer.ReturnProp(loser);
    // Once both are returned no chunk may keep an entry, or the next pair would meet leftover
    // colliders.
    EXPECT_THAT(placer.colliderDict, IsEmpty());
  }
}

TEST_F(PropSystem, ACellIsDressedTheSameEachTimeAndReusesItsInstances) {
  Prop& pot = placer.AddTemplate("pot", [](SceneObject& root) {
    root.Add<PropNode>();
    root.Add<PropTransformer>().scaleVariance = 1;
  });
  // Dresses the cell, notes what varies between instances, and empties it again, so that a second
  // call starts from the same state with the instances back in their pool.
  const auto describe = [&] {
    std::vector<std::array<float, 2>> found;
    // Three placements yield two props: the box with priority -1 is not placed, and both pots are.
    for (Prop* prop : Dress(Cell(), {At(pot, -0.2f), At(Box(-1)), At(pot, 0.2f)})) {
      found.push_back({prop->rootNode().priority, prop->object().localScale().x});
    }
    Dress(Cell(), {});
    TidyUp();
    return found;
  };
  const auto first = describe();
  ASSERT_EQ(first.size(), 2u);
  // The two pots must differ, or the equality below would also hold if nothing varied at all.
  EXPECT_NE(first[0], first[1]);
  EXPECT_EQ(describe(), first);
  // Two dressings with two pots each leave two instances in the pool, so the second dressing made
  // no new ones.
  EXPECT_EQ(placer.propPools.at(&pot)->childCount(), 2);
}

TEST_F(PropSystem, APropTakesTheColourOfItsCornerIfItsMaskAdmitsIt) {
  Prop& sign = placer.AddTemplate("sign", [this](SceneObject& root) {
    root.Add<PropNode>();
    root.Add<PropColoredMesh>();
    ShowMesh(root, &mesh, game.world.materialMaster->houseMaterial);
  });
  // One sign for each of the cell's eight corners, all at the same spot, so only the corner index
  // can change the colour.
  std::vector<PropPlacement> onEveryCorner(8, At(sign));
  for (int8_t corner = 0; corner < 8; ++corner) onEveryCorner[corner].corner = corner;

  std::vector<float2> offsets;
  for (Prop* prop : Dress(Cell(), onEveryCorner)) offsets.push_back(prop->parts[0].coloredMesh->sharedMesh->uvs()[0]);
  // One of the cell's four upright edges lies in the column, which gives two blue corners, at its
  // lower and upper end. The other six are empty and take the colour of stone.
  EXPECT_EQ(std::ranges::count(offsets, float2(0.5f, 0)), 2) << "blue";
  EXPECT_EQ(std::ranges::count(offsets, float2(0.75f)), 6) << "stone, for the empty corners";
  // Bits 0, 1 and 3 are set. Neither the column's blue nor the empty corners are admitted by them,
  // so not one of the eight signs is placed.
  sign.voxelTypeMask = 0b1011;
  EXPECT_THAT(Dress(Cell(), onEveryCorner), IsEmpty());
}

TEST_F(PropSystem, OnlyOneCellKeepsAPropOnTheEdgeThatTheyShare) {
  Prop& finial = Box();
  const Corner& corner = *editor.graph.FindCorner(editor.origin);
  int onTheEdge = 0;
  for (int square = 0; square < std::ssize(corner.squares); ++square) {
    std::vector<PropPlacement> onEveryEdge;
    // All four upright edges of the cell get a finial, half a unit from its middle, so one of them
    // falls on the corner whatever way the cell is turned.
    for (const float2& p : {float2(1, 1), {1, -1}, {-1, 1}, {-1, -1}}) {
      onEveryEdge.push_back({.pos = float3(p.x, 0, p.y) / 2.f, .prop = &finial});
    }
    for (Prop* prop : Dress(Cell(2, square), onEveryEdge)) {
      // Counts the finials within 0.01 of the corner as seen from above. If each cell round the
      // corner kept its own, the sum would be the number of squares instead of 1.
      onTheEdge += glm::distance(ExtraMath::GetXZ(prop->object().position()), corner.planePos()) < 0.01f;
    }
  }
  EXPECT_EQ(onTheEdge, 1);
}

TEST_F(PropSystem, AContainerWithoutACandidateIsLeftBare) {
  Qube& cell = Cell();
  // The new container has no entry in the cell's possible modules. The placer must pass over it,
  // still dress the first one, and log nothing.
  cell.object().AddChild().Add<ModuleContainer>();
  EXPECT_EQ(Dress(cell, {At(Box())}).size(), 1u);
  // The container was added last, so the last child is the one to take away again.
  cell.object().child(cell.object().childCount() - 1).Destroy();
}

TEST_F(PropSystem, EachContainerFindsItsModuleInItsOwnList) {
  Qube& cell = Cell();
  ModuleContainer& building = ContainersOf(cell)[0];
  const uint16_t chosen = building.orientedModule.moduleIndex;
  // The first index that is out of range for the decorations. The assertion below makes sure that
  // it is still in range for the building modules, so a lookup in the wrong list cannot go
  // unnoticed.
  const auto pastTheDecorations = static_cast<uint16_t>(library.decorModules.size());
  ASSERT_LT(pastTheDecorations, library.modules.size());
  // The candidate and the container must name the same module, so both are changed together here
  // and put back together at the end.
  cell.possibleModules[0].orientedModule.moduleIndex = building.orientedModule.moduleIndex = pastTheDecorations;
  EXPECT_EQ(Dress(cell, {At(Box())}).size(), 1u) << "a building module numbered past every decoration";

  // The second container gets a candidate with the same number, but as a decoration that number is
  // one past the end of its list.
  cell.possibleModules.push_back(cell.possibleModules[0]);
  ModuleContainer& decoration = cell.object().AddChild().Add<ModuleContainer>();
  placer.PlacePropsInQube(cell);
  EXPECT_EQ(game.log.errors, std::vector{fmt::format("1 {} 2", pastTheDecorations)});
  // The container is marked as having props although the lookup failed and nothing was placed
  // below it.
  EXPECT_TRUE(decoration.hasProps);
  EXPECT_EQ(decoration.object().childCount(), 0);

  game.log.errors.clear();
  decoration.object().Destroy();
  cell.possibleModules.pop_back();
  // The cell is emptied while the borrowed index is still set, so the list cleared is the one that
  // was filled. Only then does the module's own number return.
  Dress(cell, {});
  cell.possibleModules[0].orientedModule.moduleIndex = building.orientedModule.moduleIndex = chosen;
}

TEST_F(PropSystem, AWireHangsBetweenFacingAnchorsAndGoesWithEither) {
  Prop& anchor = Anchor();
  const int meshesBefore = game.world.worldMeshes->lentMeshCount();
  const SceneObject& wires = *placer.secondaryPropsContainer;
  const auto hookOf = [](Prop* prop) { return prop->parts[0].anchor->wireConnectorNode; };

  // Both anchors have the same yaw, so they do not face each other and no wire may appear.
  const auto sameWay = Dress(Cell(), {At(anchor, 0.3f), At(anchor, -0.3f)});
  EXPECT_EQ(wires.childCount(), 0);
  EXPECT_FALSE(hookOf(sameWay[0])->turnedOn);
  Dress(Cell(), {At(anchor, 0.3f), At(Anchor(), -0.3f, 180)});
  EXPECT_EQ(wires.childCount(), 0) << "Each asks for a wire of its own";
  Dress(Cell(), {});
  TidyUp();

  // The second pair is so close that a flag does not fit.
  for (const float x : {0.3f, 0.02f}) {
    const auto facing = Dress(Cell(), {At(anchor, x), At(anchor, -x, 180)});
    ASSERT_EQ(wires.childCount(), 1);
    EXPECT_TRUE(wires.child(0).activeSelf() && hookOf(facing[0])->turnedOn && hookOf(facing[1])->turnedOn);
    const std::vector<float3>& ribbon = wires.child(0).Get<MeshFilter>()->sharedMesh->vertices();
    // Each station along the ribbon has four vertices, so the last station starts four from the
    // end. Its first vertex has to lie on the second anchor, whose hook has no offset here.
    const float3 end = TransformPoint(wires.child(0).localToWorld(), ribbon[ribbon.size() - 4]);
    EXPECT_LT(glm::distance(end, wires.child(0).Get<PropWire>()->anchor1->object().position()), 1e-4);

    // Taking one anchor away brings the wire down and switches the other's hook off, while the
    // other anchor itself stays shown.
    placer.ReturnProp(*facing[0]);
    EXPECT_EQ(wires.childCount(), 0);
    EXPECT_TRUE(facing[1]->rootNode().turnedOn);
    EXPECT_FALSE(hookOf(facing[1])->turnedOn);
    // The ribbon's mesh is lent from the world's stock and must go back with the wire, or each
    // hanging would use up another.
    EXPECT_EQ(game.world.worldMeshes->lentMeshCount(), meshesBefore);
    placer.ReturnProp(*facing[1]);
  }
}

TEST_F(PropSystem, AnchorsWhoseHooksMeetHangNoWire) {
  // The anchor at 0.3 has its hook at 0.3 - 0.3 = 0, and the one at -0.3, turned half round, at
  // -0.3 + 0.3 = 0. A wire between them would have no length.
  Prop& anchor = Anchor({-0.3f, 0, 0});
  const std::vector<Prop*> ends = StringFacing(anchor, 0.3f);
  EXPECT_EQ(ends[0]->rootNode().anchors, std::vector{&ends[1]->rootNode()}) << "They face each other";
  EXPECT_EQ(placer.secondaryPropsContainer->childCount(), 0);
  for (Prop* end : ends) placer.ReturnProp(*end);
}

TEST_F(PropSystem, BuntingSagsInAParabolaBetweenItsHooks) {
  // Hooks two units apart: ten flags, each with a gap after it, and 21 segments.
  Prop& anchor = Anchor({0.5f, 0, 0});
  const std::vector<Prop*> ends = StringFacing(anchor, 0.5f);
  ASSERT_EQ(placer.secondaryPropsContainer->childCount(), 1);
  const Mesh& ribbon = *placer.secondaryPropsContainer->child(0).Get<MeshFilter>()->sharedMesh;
  // Twenty-one segments have 22 stations, and 22 * 4 = 88 vertices. The 252 indices make 84
  // triangles, an average of four per segment.
  EXPECT_EQ(ribbon.vertexCount(), 88);
  EXPECT_EQ(ribbon.triangles().size(), 252u);
  const auto station = [&](int k) { return ribbon.vertices()[4 * k]; };
  // Stations are evenly spaced along z: station 10 lies at -1 + 2 * 10 / 21 = -0.0476. No station
  // falls on the middle, so 10 and 11 share the greatest depth.
  for (const auto& [k, y, z] :
       {std::tuple{0, 0.f, -1.f}, {10, -0.275f, -0.0476f}, {11, -0.275f, 0.0476f}, {21, 0.f, 1.f}}) {
    EXPECT_NEAR(station(k).y, y, 1e-5) << k;
    EXPECT_NEAR(station(k).z, z, 1e-4) << k;
  }
  const float3 tip = ribbon.vertices()[2] - station(0);
  EXPECT_NEAR(glm::length(tip), 0.2f, 1e-5);
  EXPECT_LT(tip.y, 0) << "A flag hangs below the wire";
  for (Prop* end : ends) placer.ReturnProp(*end);
}

TEST_F(PropSystem, APropGrowsInIsMergedShrinksAwayAndTakesItsCopyBack) {
  Prop& box = Box();
  // Returns the item by reference. It stays usable after the prop is removed, because instances
  // are kept in a pool, and the test watches one item through several placings.
  const auto place = [&]() -> PropMeshReference::Item& {
    return Dress(Cell(1), {At(box)})[0]->rootNode().meshReference->items[0];
  };
  const PropMeshReference::Item& first = place();
  // After a few frames the prop is still growing: a separate copy is shown at part of its size,
  // and nothing has been merged into the big mesh.
  game.Frames(4);
  ASSERT_TRUE(first.copy);
  EXPECT_THAT(first.copy->object().localScale().x, testing::AllOf(testing::Gt(0.2), testing::Lt(0.9)));
  EXPECT_FALSE(first.bigMeshPart.bigMesh);
  game.Wait(0.5);
  EXPECT_TRUE(first.bigMeshPart.bigMesh && !first.copy);

  // Removal takes the mesh out of the big mesh at once, and a copy shrinks in its place.
  Dress(Cell(1), {});
  EXPECT_FALSE(first.bigMeshPart.bigMesh);
  game.Frames(2);
  EXPECT_EQ(shrinkingCount(), 1);
  // Placed again while its copy is still shrinking, the prop takes that copy back at its present
  // size. A fresh start would show a scale near zero here.
  EXPECT_GT(place().copy->object().localScale().x, 0.4);
  EXPECT_EQ(shrinkingCount(), 0);

  Dress(Cell(1), {});
  game.Wait(0.4);
  EXPECT_EQ(shrinkingCount(), 0);
  // Behind a dim, and likewise just after a reset, the prop is merged at once without growing in.
  game.world.isDimmed = true;
  EXPECT_TRUE(place().bigMeshPart.bigMesh);
  game.world.isDimmed = false;
  placer.OnReset();
  EXPECT_TRUE(place().bigMeshPart.bigMesh) << "during a load";
}

TEST_F(PropSystem, ARadiusQueryFindsEachShownPropOnce) {
  // At the origin the box reaches into eight chunks.
  Prop& box = Box();
  const Prop& shown = Stand(box, 2);
  // This weaker box is hidden by the first and must not turn up in any query.
  Stand(box, 1);
  ASSERT_EQ(placer.colliderDict.size(), 8u);
  // The box stands one unit from the query's centre, so 0.9 misses it and 1.1 finds it. With 9 the
  // query also covers the chunks that share the collider, and the prop may still appear only once.
  for (const auto& [radius, count] : {std::pair{0.9f, 0u}, {1.1f, 1u}, {9.f, 1u}}) {
    std::vector<const Prop*> found;
    for (const Prop& prop : placer.GetPropIterator<Prop>({1, 0, 0}, radius)) found.push_back(&prop);
    EXPECT_EQ(found, std::vector(count, &shown));
  }
}

TEST_F(PropSystem, AColliderMissingFromAChunkIsReportedAndTakenFromTheOthers) {
  Prop& box = Stand(Box(), 1);
  ASSERT_EQ(placer.colliderDict.size(), 8u);
  // Removes one of the eight entries behind the placer's back. Returning the box must report that
  // one and go on to clear the other seven.
  placer.colliderDict.erase(int3(0));
  placer.ReturnProp(box);
  EXPECT_EQ(game.log.errors, std::vector<std::string>{"Prop Collider not int dict int3(0, 0, 0) box"});
  EXPECT_THAT(placer.colliderDict, IsEmpty());
  game.log.errors.clear();
}

TEST_F(PropSystem, AWindowVariantMapsBackToItsSourceAndStoneCountsAsTheFirstColour) {
  Mesh& variant = Window::GetMeshWithVoxelType(placer, mesh, 5, 2);
  EXPECT_EQ(variant.uvs()[0] - mesh.uvs()[0], float2(0.25f, 37.25f));
  // The variant is passed in place of its source, and the addresses are compared: the original
  // mesh itself has to come back, not an equal copy.
  EXPECT_EQ(&Window::GetMeshWithVoxelType(placer, variant, ToByte(VoxelType::Empty), 4), &mesh);
}

TEST_F(PropSystem, ATemplateThatCannotBePlacedIsRefused) {
  // In order: no node at all, a collider on a child without a node, a coloured mesh with no mesh
  // to colour, and an anchor with neither a source wire nor a hook.
  const std::vector<Prop::Builder> faulty{
      [](SceneObject&) {},
      [](SceneObject& root) { root.Add<PropNode>().object().AddChild().Add<PropCollider>(); },
      [](SceneObject& root) { root.Add<PropNode>().object().Add<PropColoredMesh>(); },
      [](SceneObject& root) { root.Add<PropNode>().object().Add<PropWireAnchor>(); },
  };
  for (const Prop::Builder& build : faulty) EXPECT_THROW(placer.AddTemplate("bad", build), std::invalid_argument);
}

}  // namespace
}  // namespace Isleforge
