/*
 * Fills one library with modules, lookups, meshes, decorations and prop placements. Build walks
 * the legal keys; AddKey makes a module of each plan of a key, then files them all under the key's
 * turns. AddModule draws into one shared draft, from which both the meshes and the prop sites are
 * taken. Entries refer to each other by 16-bit indexes into lists that are only appended to. Equal
 * meshes and equal decorations are stored once, through maps keyed by their content.
 */
#include "art/kit/KitBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "art/kit/PropPlacements.h"
#include "art/kit/parts/Parts.h"
#include "art/kit/plan/Choices.h"
#include "art/kit/plan/CornerKeys.h"
#include "art/kit/plan/Taste.h"
#include "art/kit/shapes/MeshMaker.h"

namespace Isleforge::Kit {
namespace {

template <class T>
uint16_t Append(std::vector<T>& list, T entry) {
  // The test comes before the push, so a list can hold 65536 entries, the last at index 65535.
  if (list.size() > UINT16_MAX) throw std::length_error("a list of the library outgrows its indexes");
  list.push_back(std::move(entry));
  return list.size() - 1;
}

/// The corner whose colour a sheet takes, in the frame of the column's leading side. Fittings show no colour, and take
/// any filled corner; a post in open air has none to take.
int CornerOf(const Side& side, Sheet sheet) {
  constexpr int lower = 2, upper = 6;
  if (sheet == Sheet::Lower || sheet == Sheet::Upper) return sheet == Sheet::Lower ? lower : upper;
  for (const int corner : {lower, upper, 0, 1, 3}) {
    // The table carries the corner from the side's frame to the plan's, and % 4 drops the storey:
    // a corner that lands on 5 reads column 1.
    const Column& column = side.plan.columns[ModuleMath::orientations[side.orientation].cornerTransform1[corner] % 4];
    if (corner < 4 ? column.hasLower() : column.hasUpper()) return corner;
  }
  return lower;
}

ModuleMesh BlankMesh(const Side& side, Sheet sheet, bool isDecor) {
  ModuleMesh mesh;
  mesh.corner = 1 << CornerOf(side, sheet);
  mesh.materialId = sheet == Sheet::Flat ? MaterialId::Fence : MaterialId::House;
  if (sheet == Sheet::Fittings) mesh.materialType = MaterialType::Ground;
  if (sheet == Sheet::Submerged) mesh.materialType = MaterialType::Water;
  if (isDecor) mesh.materialType = MaterialType::Dirt;
  return mesh;
}

/// Joins the neighbouring corners that are known to be of one house, or both ground.
int32_t CornerLinksOf(const ByteQube& key) {
  int32_t links = 0;
  for (int corner = 0; corner < 8; corner++) {
    for (const int next : {ModuleMath::qubeForward[corner], ModuleMath::qubeUpsideDown[corner]}) {
      if (key[corner] <= ModuleMath::groundByte && key[corner] == key[next]) {
        links |= 1 << ModuleMath::GetCornerLinkIndex(corner, next);
      }
    }
  }
  return links;
}

}  // namespace

void KitBuilder::Build() {
  for (const ByteQube& key : LegalCornerKeys()) {
    try {
      // Filing a key also files its turns, so a legal key that is a turn of an earlier one is
      // skipped here.
      if (!filedKeys.contains(key)) AddKey(key);
    } catch (const std::exception& error) {
      throw std::runtime_error(key.ToString() + ": " + error.what());
    }
  }
  library.waterSides = {profiles.OpenWaterId()};
  // Copied after the loop, because the modules of each key are what bring profiles into the table.
  library.sideLookups = profiles.profiles;
  library.groundUv0 = Atlas::PatternUv(Surface::Paving, {0, 0});
  library.groundUv1 = Atlas::PatternUv(Surface::Paving, {1, 1});

  // std::unique removes only neighbouring repeats, hence the sort. Repeats arise when several
  // modules share the same two decorations.
  std::ranges::sort(library.decorOverlaps);
  std::vector<int32_t>& overlaps = library.decorOverlaps;
  overlaps.erase(std::unique(overlaps.begin(), overlaps.end()), overlaps.end());
}

void KitBuilder::AddKey(const ByteQube& key) {
  // The offers point into this vector, so it must outlive them and keep its size.
  const std::vector<CellPlan> plans = PlansFor(key);
  std::vector<Offer> offers;
  for (const CellPlan& plan : plans) {
    offers.push_back({AddModule(plan), &plan});
    library.modules.back().cornerLinks = CornerLinksOf(key);
  }
  for (int turn = 0; turn < 4; turn++) {
    const ByteQube turned = ModuleMath::GetCornerKey(key.GetOriented(ModuleMath::orientations[turn].cornerTransform0));
    // A symmetrical key comes out the same after some turns, and insert then stops a second
    // lookup. If all four turns agree, only turn 0 is filed.
    if (filedKeys.insert(turned).second) AddLookup(turned, turn, offers);
  }
}

void KitBuilder::AddLookup(const ByteQube& key, int turn, std::vector<Offer> offers) {
  // Each turn sorts its own copy of the offers, since a module has another profile index at each
  // turn. Modules with equal profiles end up side by side, in plan order.
  std::ranges::stable_sort(offers, {}, [&](Offer offer) { return library.modules[offer.module].profileIndexes[turn]; });
  CornerLookup& lookup = library.cornerLookups.emplace_back(CornerLookup{key});
  for (const Offer offer : offers) {
    const OrientedModule entry{offer.module, static_cast<uint8_t>(turn)};
    // Weight is expressed by repetition: a plan of weight 3 takes three places in the list, one of
    // weight 0 none.
    lookup.orientedModules.insert(lookup.orientedModules.end(), WeightOf(*offer.plan, turn), entry);
  }
}

uint16_t KitBuilder::AddModule(const CellPlan& plan) {
  Module module;
  module.cost = CostOf(plan);
  // The draft is reused for each plan; without this, the last plan's sketches and sites would turn
  // up in this module.
  draft.Clear();
  for (int orientation = 0; orientation < 8; orientation++) {
    module.profileIndexes[orientation] = profiles.IndexOf(profiles.ProfileOf(plan, orientation));
    const SideDraft side(Side(plan, orientation), draft);
    for (const auto draw : {DrawQuay, DrawFloor, DrawWalls, DrawTowerTop, DrawRoof, DrawUnderside}) draw(side);
  }
  module.orientedModuleMeshes = AddMeshes(plan, draft, false);
  // Must follow AddMeshes, as the check looks the module's meshes up in the library by index.
  outlineCheck.Add(plan, module);

  PropList props(library.propNames);
  PlaceProps(draft.sites, props);
  module.propPlacements = std::move(props.placements);
  AddDecorations(plan, module);
  return Append(library.modules, std::move(module));
}

void KitBuilder::AddDecorations(const CellPlan& plan, Module& module) {
  std::vector<uint16_t> rivals;
  for (const Decoration& decoration : DecorationsFor(plan)) {
    const uint16_t index = AddDecoration(plan, decoration);
    module.decorModules.push_back({index, OrientedModule::decorBit});
    if (!decoration.exclusive) continue;
    for (const uint16_t rival : rivals) {
      // Both decorations are carried by the same module and turn with it, so a pair is listed for
      // equal flags only. Three exclusive decorations make three pairs and thus twelve hashes.
      for (uint8_t flags = OrientedModule::decorBit; flags < OrientedModule::decorBit + 4; flags++) {
        library.decorOverlaps.push_back(ModuleMath::GetBidirectionalHash({index, flags}, {rival, flags}));
      }
    }
    rivals.push_back(index);
  }
}

uint16_t KitBuilder::AddDecoration(const CellPlan& plan, const Decoration& decoration) {
  DecorModule module;
  module.orientedModuleMeshes = AddMeshes(plan, decoration.draft, true);
  for (int orientation = 0; orientation < 8; orientation++) {
    SideProfile profile;
    for (int face = 0; face < 4; face++) {
      const auto id = static_cast<uint16_t>(decoration.joins[face]);
      profile.Set(ModuleMath::orientations[orientation].GetSideTransform0(face), id, id);
    }
    module.profileIndexes[orientation] = profiles.IndexOf(profile);
  }

  // One profile is enough in the key, since all eight are derived from the same joins.
  // Exclusiveness is left out: it is recorded per pair in decorOverlaps.
  std::vector<int> content{module.profileIndexes[0]};
  for (const OrientedModule mesh : module.orientedModuleMeshes)
    content.insert(content.end(), {mesh.moduleIndex, mesh.flags});
  const auto [entry, isNew] = decorationsByContent.try_emplace(content);
  if (isNew) entry->second = Append(library.decorModules, std::move(module));
  return entry->second;
}

std::vector<OrientedModule> KitBuilder::AddMeshes(const CellPlan& plan, const Draft& drawn, bool isDecor) {
  std::vector<OrientedModule> meshes;
  // Sheet by sheet, so that the builder gets one run of each material.
  for (int sheet = 0; sheet < sheetCount; sheet++) {
    for (uint8_t turn = 0; turn < 4; turn++) {
      const Sketch& sketch = drawn.sketches[turn][sheet];
      if (sketch.empty()) continue;
      const ModuleMesh blank = BlankMesh(Side(plan, turn), static_cast<Sheet>(sheet), isDecor);
      for (const uint16_t index : MeshesOf(sketch, blank)) meshes.push_back({index, turn});
    }
  }
  return meshes;
}

const std::vector<uint16_t>& KitBuilder::MeshesOf(const Sketch& sketch, const ModuleMesh& blank) {
  // The raw bytes serve as the map key, so equal vertices must have equal bytes; a padding byte in
  // SketchVertex would break that.
  static_assert(std::has_unique_object_representations_v<SketchVertex>);
  std::string content(reinterpret_cast<const char*>(sketch.data()), sketch.size() * sizeof sketch[0]);
  // The same shape in another material or for another corner has to become a mesh of its own.
  content +=
      {static_cast<char>(blank.corner), static_cast<char>(blank.materialId), static_cast<char>(blank.materialType)};

  const auto [entry, isNew] = meshesBySketch.try_emplace(std::move(content));
  if (!isNew) return entry->second;
  for (ModuleMesh& mesh : MakeMeshes(sketch)) {
    mesh.corner = blank.corner;
    mesh.materialId = blank.materialId;
    mesh.materialType = blank.materialType;
    entry->second.push_back(Append(library.moduleMeshes, std::move(mesh)));
  }
  return entry->second;
}

}  // namespace Isleforge::Kit
