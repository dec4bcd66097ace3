#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "persistence/SaveData.h"
#include "world/SceneProcessing.h"
#include "world/UniversalStopwatch.h"

namespace Isleforge {

/// The world's hub: it points to every world component and alone decides in which order they work. Each frame it steps
/// the rebuild machine until the frame's budget is spent or the town is finished.
class WorldMaster : public Component, public IOnScenePostProcess {
 public:
  /// For components below the hub that want to know when the world is enabled.
  class IOnOnEnable {
   public:
    virtual void OnOnEnable(WorldMaster& worldMaster) = 0;

   protected:
    ~IOnOnEnable() = default;
  };

  enum class State : uint8_t {
    DoNothing,

    // The load path, which goes on at WaveFunctionCollapse1.
    StartLoad,
    PreLoad,
    LoadCleanupQubes0,
    LoadCleanupProps0,
    ResetPropAnimator,
    AwaitDim,
    BeginLoadGraph,
    LoadGraph,
    LoadGraphFocus,
    LoadOthers,
    LoadCleanupQubes1,
    LoadCleanupProps1,
    LoadGraph1,
    LoadGridFocus,
    LoadCentralGridBit,
    LoadWaveFunctionCollapse0,
    LoadApplyModules,
    LoadBakeShadows0,

    // The rebuild path.
    NormalStart,
    GraphFocus,
    GridFocus,
    Graph,
    BakeShadow0,
    WaveFunctionCollapse0,
    WaveFunctionCollapse1,
    BakeShadow1,
    WaveFunctionCollapseDecor,
    BakeShadow2,
    WaveFunctionCollapseReset,
    Sandbanker,
    GraphRefillPools,
    Props,
    BakeShadow3,
    SpawnBirds,
    CleanupRemovedQubes,
    CleanupProps,
    ResetPropPlacer,
    IterateRefillWorldMeshPools,
    SaveToUrl,
    GridBits,
    RefreshSaveSystem,
    Done,
  };

  static std::string_view StateName(State state);

  void OnOnEnable();
  void OnStart();

  /// Starts the frame's budget, unless something already has.
  void StartCounting() const { UniversalStopwatch::StartCounting(); }
  bool KeepGoing() const { return UniversalStopwatch::KeepGoing(); }
  bool keeepGoing() const { return KeepGoing(); }

  /// One step of the rebuild machine; false only when it is done.
  bool Iterate();
  /// Runs the rebuild path again from its start. A load that is under way is left to finish.
  void ResetState();
  bool shouldBeLoading() const { return state < State::NormalStart; }

  /// Notes a change that the autosave must write.
  void SetDirty();
  void ResetSaveCurrentTimer() {}

  void Load(const SaveData& town);
  /// False, and no load, if the text does not decode.
  bool Load(const std::string& saveString);
  /// Makes the record an empty town at a random start position. Follow it with `Load`.
  void New(SaveData& town);
  void New() { New(saveData); }
  void NothingToLoadAtStartup();

  void PopulateSaveData(SaveData& town, MetaSave* metaSave);
  std::string GetSaveString();

  void OnFrame() override;
  void OnLateFrame() override;
  void OnScenePostProcess(bool isBuild, TargetPlatform platform) override;

  /// This frame's easing factors: value = target + factor × (value − target).
  static inline float expTSlow = 0, expTMid = 0, expTFast = 0, expTFaster = 0;

  UiMaster* uiMaster = nullptr;
  GridGenerator* grid = nullptr;
  Maker* maker = nullptr;
  Graph* graph = nullptr;
  ModuleLibrary* moduleLibrary = nullptr;
  WorldMeshes* worldMeshes = nullptr;
  WaveFunctionCollapse* waveFunctionCollapse = nullptr;
  AoBaker* aoBaker = nullptr;
  HoverHightlight* hoverHightlight = nullptr;
  MaterialMaster* materialMaster = nullptr;
  ClickEffect* clickEffect = nullptr;
  VoxelBobEffect* voxelBobEffect = nullptr;
  ModuleBuilder* moduleBuilder = nullptr;
  TextSaveSystem* textSaveSystem = nullptr;
  HoverData* hoverData = nullptr;
  PropPlacer* propPlacer = nullptr;
  BorderDrawer* borderDrawer = nullptr;
  BirdFlock* flock = nullptr;
  Sandbanker* sandbanker = nullptr;
  AudioSourcePool* audioSourcePool = nullptr;
  UiAudio* uiAudioSourcePool = nullptr;
  SaveCamera* saveCamera = nullptr;
  ScreenshotCamera* screenshotCamera = nullptr;
  SaveDataScripableObject* defaultSaveData = nullptr;
  PropMeshAnimator* propMeshAnimator = nullptr;
  MiscReferences* miscReferences = nullptr;
  ButterflyFlock* butterflyFlock = nullptr;
  ShadowBaker* shadowBaker = nullptr;
  ManySoundsManager* manySoundsManager = nullptr;
  Palette* palette = nullptr;
  TexturePngMaster* texturePngMaster = nullptr;
  SaveSystem* saveSystem = nullptr;
  BigMeshMaster* bigMeshMaster = nullptr;
  ObjExporter* objExporter = nullptr;

  SaveData saveData;  ///< What the load path reads.
  Event<const SaveData&> onCameraLoad;
  Event<SaveData&> onCameraSave;

  State state = State::DoNothing;
  bool isDimmed = true;     ///< Still behind the boot's dim: no sounds, and props appear at once.
  bool awaitingDim = true;  ///< A load holds at `AwaitDim` until the screen is dark.

  bool anyChange = false;
  double lastChangeTime = -1;       ///< Unscaled seconds of the latest unsaved change.
  double lastStartChangeTime = -1;  ///< Unscaled seconds of the first.

 private:
  /// Does a piece of the current state's work; true while that state has more.
  bool Work();
  void PrepareLoad();
  void BakeReframedShadow();
  bool AutosaveIsDue() const;
};

}  // namespace Isleforge
