#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Shapes.h"
#include "world/SceneProcessing.h"

namespace Engine {
class EventSystem;
class InputPlayer;
class RectTransform;
enum class Orientation;
}  // namespace Engine

namespace Isleforge::Ui {

class ActionInputManager;
class BaseButton;
class CommandFeedbacker;
class ControlLegend;
class GamepadScreenCursor;
class GameViewRect;
class InputModeManager;
class MasterClicker;
class MenuMusic;
class OrbitalCamera;
class PaletteMenu;
class SaveMenu;
class SettingsMenu;
class SideMenu;
class UpdateState;

/// The root of the UI scene and the hub of all that is drawn over the town. It sets the UI up, steps its animations,
/// keeps the word that says which menus are open, and switches towns behind the loading screen.
class UiMaster : public Component, public IOnScenePostProcess {
 public:
  /// Flags: which menus are open, and which hand is playing.
  enum class MenuState : int32_t {
    Nothing = 0,
    Loading = 1,
    SideMenu = 2,
    SaveMenu = 4,
    FocusCard = 8,
    SunButton = 16,
    MouseAndTouch = 32,
    Gamepad = 64,
    Credits = 128,
    ControlLegend = 256,
    Settings = 512,
    ControlBinding = 1024,
    ControlListening = 2048,
    KeyInputBlockingMask = Loading | SaveMenu | FocusCard | Credits | ControlLegend | Settings | ControlBinding,
  };

  /// For components below the root, inactive ones included. Every `OnStart` runs before the first `OnSetup`, which is
  /// the place for bindings. The stored settings come later, with `onSettingsLoaded`.
  class IUiSetup {
   public:
    virtual void OnStart(UiMaster&) {}
    virtual void OnSetup(UiMaster&) {}

   protected:
    ~IUiSetup() = default;
  };

  class IUiDimensionsChange {
   public:
    virtual void OnDimensionsChange(UiMaster& master) = 0;

   protected:
    ~IUiDimensionsChange() = default;
  };

  /// Runs whichever set-up phase has not run yet.
  void MaybeSetup();

  /// From now on the state is stepped whenever it moves.
  static void AddState(UpdateState& state);
  /// The flag is set exactly while the state's target is 1 or more.
  void AddMenuStateState(UpdateState& state, MenuState flag);
  /// The listener takes the old word and the new, and is called at once.
  void SubscribeToMenuState(std::function<void(MenuState, MenuState)> listener);
  bool CanTakeKeyInput() const;
  bool GamepadCursorShouldWork() const { return menuState == MenuState::Gamepad; }

  /// Keeps a full-screen rectangle pulled in from the screen's unsafe margins.
  static void SubscribeToSafeArea(RectTransform& rect);
  static void ApplySafeAreaToRt(RectTransform& rect);

  void UpdateVSync();
  void UpdateAntialiasing();
  void UpdateFullScreen();

  HoverData* hoverData() const;
  Maker* maker() const;
  Graph* graph() const;
  ClickEffect* clickEffect() const;
  VoxelBobEffect* voxelBobEffect() const;
  /// A stick with a dead zone and a quadratic response.
  float2 GetSmoothAxis2D(std::string_view nameX, std::string_view nameY) const;
  static std::string DefaultPath(std::string_view /*folderName*/) { return {}; }
  /// Logs every text that no localiser looks after.
  void CheckForNonLocalizedText() const;

  // World switches, in WorldSwitches.cpp.

  void LoadMetaSave(MetaSave& metaSave);
  void StartNew();
  /// False, and nothing happens, if the text does not decode.
  bool LoadString(const std::string& saveString);
  void StartFinishLoading(bool playNewSound);

  void OnFrame() override;
  void OnScenePostProcess(bool isBuild, TargetPlatform platform) override;

  static inline UiMaster* instance = nullptr;
  /// Every frame, after the animated values have been stepped.
  static inline Event<> onUpdate;
  /// After the screen's size, safe area, orientation or dpi has changed; first the one, then the other.
  static inline Event<> onDimensionsChange0, onDimensionsChange1;

  WorldMaster* worldMaster = nullptr;
  SaveMenu* saveMenu = nullptr;
  SettingsMenu* settingsMenu = nullptr;
  SideMenu* sideMenu = nullptr;
  PaletteMenu* paletteMenu = nullptr;
  Dim* dim = nullptr;
  GameViewRect* gameViewRect = nullptr;
  LoadingUi* loadingUi = nullptr;
  EventSystem* eventSystem = nullptr;
  OrbitalCamera* orbitalCamera = nullptr;
  MasterClicker* masterClicker = nullptr;
  ActionInputManager* actionInputManager = nullptr;
  GamepadScreenCursor* gamepadScreenCursor = nullptr;
  InputModeManager* inputModeManager = nullptr;
  ControlLegend* switchControlLegend = nullptr;  ///< May be absent.
  CommandFeedbacker* undoFeedbacker = nullptr;
  CommandFeedbacker* redoFeedbacker = nullptr;
  SceneObject* dimSibling = nullptr;  ///< The boot scene's overlays are put just before these two.
  SceneObject* loadingUiSibling = nullptr;
  MenuMusic* newGameMusic = nullptr;
  MenuMusic* loadGameMusic = nullptr;
  InputPlayer* player = nullptr;  ///< There from the second set-up phase on.

  MenuState menuState = MenuState::Nothing;  ///< Changed only through `AddMenuStateState`.
  Event<MenuState, MenuState> onMenuStateChange;
  Event<> onSettingsLoaded;
  std::vector<BaseButton*> lockedButtons;  ///< Those whose long action is under way.
  Color messageColorWarning{1};
  Color messageColorInfo{1};

 private:
  struct Screen {
    Rect safeArea;
    Engine::Orientation orientation{};
    float dpi = 0;
    int2 size{0};
    bool autoRotates = true;

    bool operator==(const Screen&) const = default;
  };

  void Start();
  void Setup();
  void SetupControllers();
  Screen ReadScreen() const;
  void CheckScreen();

  void CoverWorld();
  void LoadEmptyTown();
  Routine LoadMetaSaveRoutine(MetaSave* metaSave);
  Routine NewRoutine();
  Routine LoadTownRoutine(SaveData town);
  Routine FinishLoadingRoutine(bool playNewSound);

  Screen lastScreen;
  bool hasStarted = false;
  bool hasSetup = false;
};

using MenuState = UiMaster::MenuState;

constexpr MenuState operator|(MenuState a, MenuState b) { return MenuState{int32_t(a) | int32_t(b)}; }
constexpr MenuState operator&(MenuState a, MenuState b) { return MenuState{int32_t(a) & int32_t(b)}; }
constexpr MenuState operator~(MenuState a) { return MenuState{~int32_t(a)}; }
constexpr bool HasAny(MenuState word, MenuState flags) { return (word & flags) != MenuState::Nothing; }
constexpr bool HasAll(MenuState word, MenuState flags) { return (word & flags) == flags; }

}  // namespace Isleforge::Ui
