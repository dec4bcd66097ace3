/*
 * Runs the town's work as one state machine, cut into units that fit a frame's time budget.
 * OnFrame calls Iterate while time is left; Iterate lets Work do one unit for the current state
 * and moves on once Work reports nothing more to do. Load fills `saveData` and sets the state to
 * StartLoad, and the load states then rebuild the town from that record before they join the
 * normal passes. ResetState sends the machine back to NormalStart, and SetDirty keeps the times
 * that autosave goes by.
 */
#include "world/WorldMaster.h"

#include <array>

#include "dressing/audio/ManySoundsManager.h"
#include "dressing/life/BirdFlock.h"
#include "dressing/life/ButterflyFlock.h"
#include "dressing/props/PropMeshAnimator.h"
#include "dressing/props/PropPlacer.h"
#include "dressing/shore/Sandbanker.h"
#include "engine/core/AtShutdown.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "graph/Graph.h"
#include "graph/Maker.h"
#include "input/HoverHightlight.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/look/AoBaker.h"
#include "modules/look/MaterialMaster.h"
#include "modules/look/ShadowBaker.h"
#include "modules/meshes/BigMeshMaster.h"
#include "modules/meshes/WorldMeshes.h"
#include "modules/solver/WaveFunctionCollapse.h"
#include "persistence/SaveCamera.h"
#include "persistence/SaveSystem.h"
#include "persistence/TextSaveSystem.h"
#include "persistence/screenshots/ScreenshotCamera.h"
#include "utility/ScopedProfiler.h"
#include "world/grid/GridGenerator.h"
#include "world/overlays/BorderDrawer.h"

namespace Isleforge {
namespace {

// Autosave, in seconds: a town is saved once its changes have rested and are old enough, or else when overdue.
constexpr double restBeforeSave = 2;
constexpr double saveAge = 10;
constexpr double overdueAge = 15;
constexpr float settingsSaveAge = 10;

constexpr int startPositionCount = 40;
constexpr int startPositionScatter = 12;

// clang-format off
constexpr std::array<std::string_view, 43> stateStrings = {
    "DoNothing", "StartLoad", "PreLoad", "LoadCleanupQubes0", "LoadCleanupProps0", "ResetPropAnimator", "AwaitDim",
    "BeginLoadGraph", "LoadGraph", "LoadGraphFocus", "LoadOthers", "LoadCleanupQubes1", "LoadCleanupProps1",
    "LoadGraph1", "LoadGridFocus", "LoadCentralGridBit", "LoadWaveFunctionCollapse0", "LoadApplyModules",
    "LoadBakeShadows0", "NormalStart", "GraphFocus", "GridFocus", "Graph", "BakeShadow0", "WaveFunctionCollapse0",
    "WaveFunctionCollapse1", "BakeShadow1", "WaveFunctionCollapseDecor", "BakeShadow2", "WaveFunctionCollapseReset",
    "Sandbanker", "GraphRefillPools", "Props", "BakeShadow3", "SpawnBirds", "CleanupRemovedQubes", "CleanupProps",
    "ResetPropPlacer", "IterateRefillWorldMeshPools", "SaveToUrl", "GridBits", "RefreshSaveSystem", "Done",
};
// clang-format on

const AtShutdown resetStatics([] {
  WorldMaster::expTSlow = WorldMaster::expTMid = WorldMaster::expTFast = WorldMaster::expTFaster = 0;
});

}  // namespace

// The value indexes the array, so the strings must stay in the order of the states.
std::string_view WorldMaster::StateName(State state) { return stateStrings.at(static_cast<size_t>(state)); }

// BootMaster::StartWorld activates the hub again, once the scenes are linked.
void WorldMaster::OnScenePostProcess(bool, TargetPlatform) { object().SetActive(false); }

void WorldMaster::OnOnEnable() {
  // A finished machine runs the normal passes again; one that is midway keeps its place.
  if (state == State::Done) state = State::NormalStart;
  for (IOnOnEnable* listener : object().GetAllInChildren<IOnOnEnable>(Inactive::Include)) listener->OnOnEnable(*this);
}

void WorldMaster::OnStart() {
  if (materialMaster) materialMaster->OnStart();
  if (aoBaker) aoBaker->OnStart();
  if (borderDrawer) borderDrawer->OnStart();
  if (graph) graph->OnStart();
  if (hoverHightlight) hoverHightlight->OnStart();
  if (moduleBuilder) moduleBuilder->OnStart();
  if (sandbanker) sandbanker->OnStart();
  if (screenshotCamera) screenshotCamera->OnStart();
  if (shadowBaker) shadowBaker->OnStart();
  if (bigMeshMaster) bigMeshMaster->OnStart();
}

void WorldMaster::OnFrame() {
  StartCounting();
  const float dt = Time::unscaledDeltaTime();
  // Decay factors that do not depend on the frame rate: two frames of 0.05 s multiply to
  // exp(-0.5), the same as one of 0.1 s. Unscaled time keeps them clear of dimming and slow
  // motion.
  expTSlow = std::exp(-5 * dt);
  expTMid = std::exp(-11 * dt);
  expTFast = std::exp(-17 * dt);
  expTFaster = std::exp(-21 * dt);

  // Nothing is saved during a load, when the graph and the record may hold different towns.
  if (!shouldBeLoading()) {
    waveFunctionCollapse->LaterUpdate();
    if (AutosaveIsDue()) saveSystem->MaybeSaveCurrent();
    saveSystem->MaybeSaveSettings(settingsSaveAge);
  }

  while (KeepGoing()) {
    const ScopedProfiler profiler(StateName(state));
    if (!Iterate()) break;
  }
  // Asked again, because the loop may have begun or ended a load.
  if (!shouldBeLoading()) waveFunctionCollapse->LaterUpdate();

  flock->OnUpdate();
  butterflyFlock->OnUpdate();
  manySoundsManager->OnUpdate();
}

void WorldMaster::OnLateFrame() {
  propMeshAnimator->OnLateUpdate();
  bigMeshMaster->OnLateUpdate();
}

// Does one unit of work. False only at Done, which ends the frame's loop early.
bool WorldMaster::Iterate() {
  if (state == State::Done) return false;
  const State current = state;
  // The work itself may have restarted the machine.
  if (Work() || state != current) return true;
  // States run in the order of their values, except that a load skips from its shadow bake to
  // WaveFunctionCollapse1, since it has done its own focus, grid and first collapse passes.
  state = state == State::LoadBakeShadows0 ? State::WaveFunctionCollapse1 : State(static_cast<int>(state) + 1);
  return true;
}

// True while the current state has more to do. Cases that break are done in one go and reach the
// false at the end.
bool WorldMaster::Work() {
  const auto keepGoing = [this] { return KeepGoing(); };
  switch (state) {
    // Reporting work holds the machine here until another state is set.
    case State::DoNothing:
    case State::Done: return true;
    case State::StartLoad:
    case State::SaveToUrl: break;
    case State::PreLoad: PrepareLoad(); break;
    // Holds the load until the flag is cleared from outside.
    case State::AwaitDim: return awaitingDim;
    case State::LoadOthers: onCameraLoad(saveData); break;

    case State::BeginLoadGraph: graph->BeginLoad(saveData); break;
    case State::LoadGraph: return graph->IterateLoad(saveData);
    case State::LoadGraphFocus:
    case State::GraphFocus: return graph->IterateFocus();
    case State::LoadGridFocus:
    case State::Graph: return graph->Iterate();
    case State::GraphRefillPools: return graph->IterateRefillPools();

    case State::LoadGraph1:
    case State::GridFocus: return grid->IterateFocus();
    case State::LoadCentralGridBit: return grid->IterateGenerateCenter();
    case State::GridBits: return grid->IterateBits(keepGoing);

    case State::LoadWaveFunctionCollapse0:
    case State::WaveFunctionCollapse0: return waveFunctionCollapse->Iterate0();
    case State::LoadApplyModules: return waveFunctionCollapse->IterateApplyModules();
    case State::WaveFunctionCollapse1: return waveFunctionCollapse->Iterate1();
    case State::WaveFunctionCollapseDecor: return waveFunctionCollapse->IterateDecor();
    case State::WaveFunctionCollapseReset: waveFunctionCollapse->ResetPropagationCounter(); break;

    case State::LoadCleanupQubes0:
    case State::LoadCleanupQubes1:
    case State::CleanupRemovedQubes: return moduleBuilder->IterateDeconstructQubes();
    case State::Props: return moduleBuilder->Iterate();
    case State::IterateRefillWorldMeshPools: return worldMeshes->IterateRefillPools(*this);

    case State::NormalStart: shadowBaker->OnBuilt(); break;
    case State::LoadBakeShadows0:
    case State::BakeShadow0: BakeReframedShadow(); break;
    case State::BakeShadow1:
    case State::BakeShadow2:
    case State::BakeShadow3: shadowBaker->BakeShadow(); break;

    case State::LoadCleanupProps0:
    case State::LoadCleanupProps1:
    case State::CleanupProps: return propPlacer->IterateDeconstructProps();
    case State::ResetPropAnimator: propMeshAnimator->OnReset(); break;
    case State::ResetPropPlacer: propPlacer->OnDoneResetting(); break;

    case State::Sandbanker: return sandbanker->Iterate();

    case State::SpawnBirds: return flock->IterateBirdCreation();

    case State::RefreshSaveSystem: return saveSystem->IterateRefresh(keepGoing);
  }
  return false;
}

// Clears what belongs to the old town while its graph is still in place; the graph's load begins
// only after AwaitDim.
void WorldMaster::PrepareLoad() {
  sandbanker->Clear();
  flock->OnReset();
  butterflyFlock->OnReset();
  propPlacer->OnReset();
  shadowBaker->Load(saveData);
  maker->ClearUndoQueue();
}

void WorldMaster::BakeReframedShadow() {
  shadowBaker->SetFramingDirty();
  shadowBaker->BakeShadow();
}

void WorldMaster::ResetState() {
  // Cutting a load short would leave half of one town and half of another.
  if (state == State::DoNothing || !shouldBeLoading()) state = State::NormalStart;
}

void WorldMaster::SetDirty() {
  lastChangeTime = Time::unscaledTime();
  // The age runs from the first change since `anyChange` was cleared, not from the latest.
  if (!anyChange) lastStartChangeTime = lastChangeTime;
  anyChange = true;
}

// With changes from second 100 to 109, the save is due just after 111, when they have rested for 2
// seconds; if they keep coming, it is due just after 115.
bool WorldMaster::AutosaveIsDue() const {
  const double now = Time::unscaledTime();
  const bool rested = lastChangeTime > 0 && now > lastChangeTime + restBeforeSave;
  return now > lastStartChangeTime + (rested ? saveAge : overdueAge);
}

void WorldMaster::Load(const SaveData& town) {
  // A caller may fill `saveData` itself and pass it, as BootMaster does after New.
  if (&town != &saveData) saveData.ReadNonImageDataFrom(town);
  anyChange = false;
  // A negative time counts as no change, so the rest rule cannot apply.
  lastChangeTime = -1;
  state = State::StartLoad;
}

bool WorldMaster::Load(const std::string& saveString) {
  SaveData town;
  // Parsed into a local, so a bad string leaves the current town alone.
  if (!TextSaveSystem::LoadFromString(saveString, town.corners, town.voxels)) return false;
  Load(town);
  return true;
}

// Leaves a town of one corner, scattered around a random starting hex. It loads nothing; pass the
// town to Load for that.
void WorldMaster::New(SaveData& town) {
  town.Clear();
  int2 start = GridGenerator::GetStartingHex(Random::Range(0, startPositionCount));
  start.x += Random::Range(-startPositionScatter, startPositionScatter);
  start.y += Random::Range(-startPositionScatter, startPositionScatter);
  town.corners.push_back({start.x, start.y, 0});
}

void WorldMaster::NothingToLoadAtStartup() {
  saveData.Clear();
  onCameraLoad(saveData);
  shadowBaker->Load(saveData);
  // Starting here skips the cleanups and the wait for the dim, and also PrepareLoad, which is why
  // the shadow baker is loaded above.
  state = State::BeginLoadGraph;
}

void WorldMaster::PopulateSaveData(SaveData& town, MetaSave*) {
  onCameraSave(town);
  shadowBaker->Save(town);
  saveCamera->Save(town);
  graph->Save(town);
  town.lastWriteTime = Time::UtcTicks();
  // Comes last, because it encodes the corners and voxels that the graph has just written.
  town.saveString = TextSaveSystem::SaveToString(town.corners, town.voxels);
}

std::string WorldMaster::GetSaveString() {
  // A load is still reading the record, and the graph holds some other town until it is done.
  if (!shouldBeLoading()) {
    saveData.Clear();
    graph->Save(saveData);
  }
  return TextSaveSystem::SaveToString(saveData.corners, saveData.voxels);
}

}  // namespace Isleforge
