/*
 * Keeps a cell's containers in step with its possibleModules: child 0 shows the module, the
 * children after it the decorations in the same order. What is already right is kept; the rest is
 * replaced by pooled containers that ModuleMeshWriter fills. Removal has two stages: marking takes
 * geometry and props out at once and parks the container, and IterateDeconstructQubes later
 * empties it into the pool. Placing a container also queues its cell, and Iterate has the props
 * placed. Both loops stop when master.KeepGoing says so and carry on at the next call.
 */
#include "modules/builder/ModuleBuilder.h"

#include "dressing/audio/ManySoundsManager.h"
#include "dressing/props/PropPlacer.h"
#include "dressing/shore/Sandbanker.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "graph/Graph.h"
#include "modules/builder/ModuleContainer.h"
#include "modules/builder/ModuleMeshWriter.h"
#include "modules/look/MaterialMaster.h"
#include "modules/meshes/BigMeshMaster.h"
#include "modules/meshes/WorldMeshes.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"

namespace Isleforge::Modules {
namespace {

constexpr uint16_t emptyModuleIndex = 0;
constexpr float modulePitch = -0.2f;
constexpr float decorPitch = 0.2f;

// The corner values are compared too, because the meshes took their colours from them: the same
// module in other colours has to be written again.
bool Shows(const ModuleContainer& container, OrientedModule orientedModule, const Qube& qube) {
  return container.orientedModule == orientedModule && container.cornerValues == qube.cornerValues;
}

/// The container from index `first` on that already shows the decoration, or null.
ModuleContainer* FindDecor(const Qube& qube, int first, OrientedModule decor) {
  const ChildrenOf<ModuleContainer> containers = ContainersOf(qube);
  // Entries before `first` are settled already, so two equal decorations do not both claim one
  // container.
  for (int i = first; i < containers.size(); ++i) {
    if (Shows(containers[i], decor, qube)) return &containers[i];
  }
  return nullptr;
}

}  // namespace

void ModuleBuilder::OnStart() {
  moduleContainerPool = &object().AddChild("ModuleContainerPool", false);
  moduleContainersToDeconstruct = &object().AddChild("ModuleContainersToDeconstruct", false);
}

void ModuleBuilder::ApplyModule(Qube& qube, const OrientedModuleSides& possibleModule) {
  const ScopedProfiler profiler("ApplyModule");
  // The solver mostly hands over what is there already, and the cell can tell without a visit to its containers.
  if (qube.appliedModule == possibleModule.orientedModule) return;
  ShowModule(qube, possibleModule.orientedModule);
  // Set after ShowModule, because taking down the old container at index 0 resets appliedModule to
  // empty.
  qube.appliedModule = possibleModule.orientedModule;
}

void ModuleBuilder::ShowModule(Qube& qube, OrientedModule module) {
  if (module.moduleIndex == emptyModuleIndex || qube.fullyCovered()) {
    MarkContainersForDeconstruction(qube);
    return;
  }
  if (ModuleContainer* shown = ContainersOf(qube).Find(0)) {
    if (Shows(*shown, module, qube)) return;
    // The decorations stay. From M, A, B the cell is left with A, B until PlaceContainer puts the
    // new module at index 0 and moves them back to 1 and 2.
    MarkModuleContainerForDeconstruction(*shown);
  }

  if (qube.level() == 0) master.sandbanker->Reset();
  if (!master.isDimmed && FacesCamera(qube)) PlayTileSound(qube, modulePitch);
  ModuleMeshWriter(master, qube, PlaceContainer(qube, 0, module)).WriteModule();
}

void ModuleBuilder::ApplyDecor(Qube& qube) {
  const ScopedProfiler profiler("ApplyDecor");
  const int count = static_cast<int>(qube.possibleModules.size());
  bool anyBuilt = false;
  // With M, A, C wanted and M, C, B there, A is inserted at 1, giving M, A, C, B; C is then found
  // at 2, and the call after the loops takes B down from index 3.
  for (int i = 1; i < count; ++i) {
    const OrientedModule decor = qube.possibleModules[i].orientedModule;
    if (ModuleContainer* kept = FindDecor(qube, i, decor)) {
      kept->object().SetSiblingIndex(i);
    } else {
      ModuleMeshWriter(master, qube, PlaceContainer(qube, i, decor)).WriteDecor();
      anyBuilt = true;
    }
  }
  if (anyBuilt) PlayTileSound(qube, decorPitch);
  MarkContainersForDeconstruction(qube, count);
}

ModuleContainer& ModuleBuilder::PlaceContainer(Qube& qube, int index, OrientedModule orientedModule) {
  ModuleContainer& container = GetModuleContainer();
  container.object().SetParent(qube.object());
  container.object().SetSiblingIndex(index);
  container.orientedModule = orientedModule;
  container.cornerValues = qube.cornerValues;
  MaybeAddToGrassQueue(qube);
  return container;
}

bool ModuleBuilder::FacesCamera(const Qube& qube) const {
  const Camera* camera = runtime().Service<Renderer>().mainCamera();
  return camera && glm::dot(qube.GetNormal(), camera->object().forward()) < 0;
}

void ModuleBuilder::PlayTileSound(const Qube& qube, float pitch) const {
  master.manySoundsManager->PlaySound(ManySoundsManager::SoundType::Tile, qube.object().position(), pitch, 1);
}

ModuleContainer& ModuleBuilder::GetModuleContainer() {
  const ChildrenOf<ModuleContainer> spares(*moduleContainerPool);
  return spares.empty() ? moduleContainerPool->AddChild("Module").Add<ModuleContainer>() : spares.back();
}

void ModuleBuilder::MarkModuleContainerForDeconstruction(ModuleContainer& container) {
  master.propPlacer->RemovePropsFromContainer(container);
  SceneObject& placed = container.object();
  // The index and the parent must be read before SetParent moves the container. An empty
  // appliedModule keeps ApplyModule from skipping a cell whose module is gone.
  if (placed.siblingIndex() == 0) placed.parent()->Get<Qube>()->appliedModule = OrientedModule::empty;
  placed.SetParent(*moduleContainersToDeconstruct);
  for (auto part = container.bigMeshParts.rbegin(); part != container.bigMeshParts.rend(); ++part) {
    BigMeshMaster::ReturnMesh(*part);
  }
}

void ModuleBuilder::MarkContainersForDeconstruction(Qube& qube, int first) {
  // The view follows the children as they leave. Going from the back keeps the remaining indexes
  // in place, so the module at 0 goes last.
  const ChildrenOf<ModuleContainer> containers = ContainersOf(qube);
  while (containers.size() > first) MarkModuleContainerForDeconstruction(containers.back());
}

void ModuleBuilder::MarkQubeForDeconstruction(Qube& qube) {
  MarkContainersForDeconstruction(qube);
  qube.lastPropagation = 0;
  qube.object().SetParent(*master.graph->qubePool);
}

void ModuleBuilder::DeconstructModuleContainer(ModuleContainer& container) {
  SceneObject& containerObject = container.object();
  const ChildrenOf<MeshFilter> filters(containerObject);
  while (!filters.empty()) {
    MeshFilter& filter = filters.back();
    // A mirror image only borrows its mesh.
    if (filter.object().Get<MeshRenderer>()->sharedMaterial == master.materialMaster->mirrorHouseMaterial) {
      master.worldMeshes->ReturnMeshFilterOnly(filter);
    } else {
      master.worldMeshes->ReturnMeshFilter(filter);
    }
  }
  container.orientedModule = OrientedModule::empty;
  containerObject.SetParent(*moduleContainerPool);
  // PlaceContainer sets no position, so the next cell relies on this one being zero.
  containerObject.SetLocalPosition(float3(0));
}

bool ModuleBuilder::IterateDeconstructQubes() {
  const ChildrenOf<ModuleContainer> marked(*moduleContainersToDeconstruct);
  if (marked.empty()) return false;
  while (!marked.empty() && master.KeepGoing()) DeconstructModuleContainer(marked.back());
  // True even if the budget ran out before the marked containers did; false comes from a call that
  // finds none at its start.
  return true;
}

void ModuleBuilder::MaybeAddToGrassQueue(Qube& qube) {
  // The flag keeps a cell in the queue once, however many containers are placed in it before its
  // props are.
  if (!std::exchange(qube.awaitingGrass, true)) qubesToGrass.push_back(&qube);
}

bool ModuleBuilder::Iterate() {
  if (qubesToGrass.empty()) return false;
  while (!qubesToGrass.empty() && master.KeepGoing()) {
    Qube& qube = *qubesToGrass.back();
    qubesToGrass.pop_back();
    // An entry whose flag was cleared in the meantime is dropped.
    if (std::exchange(qube.awaitingGrass, false)) master.propPlacer->PlacePropsInQube(qube);
  }
  return true;
}

}  // namespace Isleforge::Modules
