/*
 * Sets the UI up in two phases, then drives it each frame: the screen is checked for changes, the
 * moving values are stepped, and the frame listeners run last. Values join through `AddState` and
 * stand in one shared list only while they move. Those that belong to a menu also set or clear a
 * flag in `menuState`, whose listeners learn from it what is open. The first phase takes its
 * overlays from the boot scene, so `BootMaster` must be there before `MaybeSetup` is called.
 */
#include "ui/UiMaster.h"

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/AtShutdown.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/input/InputMapping.h"
#include "engine/locale/Localizer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "input/controls/ControlWidgets.h"
#include "persistence/SaveSystem.h"
#include "platform/android/AndroidRotationLockUtil.h"
#include "ui/UiScaler.h"
#include "ui/overlays/Dim.h"
#include "ui/overlays/LoadingUi.h"
#include "ui/overlays/MenuMusic.h"
#include "world/BootMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr float dragThresholdInches = 0.1074f;

/// The animated values that are moving now.
std::vector<UpdateState*> states;

// The events would otherwise keep their listeners, and the list its raw pointers, beyond the life
// of the objects they refer to.
const AtShutdown resetStatics([] {
  UiMaster::instance = nullptr;
  UiMaster::onUpdate.Clear();
  UiMaster::onDimensionsChange0.Clear();
  UiMaster::onDimensionsChange1.Clear();
  states = {};
});

void PutBefore(CanvasElement& overlay, SceneObject& marker) {
  overlay.object().SetParent(*marker.parent());
  overlay.object().SetSiblingIndex(marker.siblingIndex());
  overlay.object().SetLocalScale(float3(1));
  overlay.rectTransform().SetSizeDelta({0, 0});
  overlay.SetEnabled(true);
}

void LockOrientation(Host& host, bool autoRotates) {
  if (autoRotates) return host.LockOrientation(std::nullopt);
  switch (const Orientation held = host.display.deviceOrientation) {
    case Orientation::LandscapeLeft:
    case Orientation::LandscapeRight:
    case Orientation::Portrait:
    case Orientation::PortraitUpsideDown: return host.LockOrientation(held);
    // With any other reading the present lock stays as it is.
    default: return;
  }
}

}  // namespace

void UiMaster::MaybeSetup() {
  instance = this;
  // The flag is set before the phase runs, so a nested call from within does not run that phase
  // again.
  if (!std::exchange(hasStarted, true)) Start();
  if (!std::exchange(hasSetup, true)) Setup();
}

void UiMaster::Start() {
  dim = BootMaster::instance->dim;
  loadingUi = BootMaster::instance->loadingUi;
  PutBefore(*dim, *dimSibling);
  PutBefore(*loadingUi, *loadingUiSibling);
  for (IUiSetup* setup : object().GetAllInChildren<IUiSetup>(Inactive::Include)) setup->OnStart(*this);
  // At 160 dpi this gives 0.1074 * 160 = 17.18, so 17 pixels. A drag thus needs about the same
  // finger travel on any density.
  eventSystem->dragThreshold = RoundToInt(runtime().host.display.dpi * dragThresholdInches);
}

void UiMaster::Setup() {
  lastScreen = ReadScreen();
  SetupControllers();
  runtime().Service<InputMapping>().onGamepadConnected.Add([this] { SetupControllers(); });
  UpdateAntialiasing();
  // This follows the target and not the value, so the music is told to stop as soon as the cover
  // is called for, not when it is complete.
  dim->alphaState.onTargetChange.Add([this](float cover) {
    if (cover <= 0) return;
    loadGameMusic->StopPlaying(1);
    newGameMusic->StopPlaying(1);
  });
  // This comes last, so that each `OnSetup` finds the player and the overlays in place.
  for (IUiSetup* setup : object().GetAllInChildren<IUiSetup>(Inactive::Include)) setup->OnSetup(*this);
}

// All gamepads share one set of maps, which is loaded already. Loading the defaults here would undo the rebindings.
void UiMaster::SetupControllers() {
  player = &runtime().Service<InputMapping>().player();
  player->SetMapsEnabled(true, ControllerType::Gamepad, "Default");
  player->SetMapsEnabled(true, ControllerType::Gamepad, "Menu");
}

void UiMaster::AddState(UpdateState& state) {
  // A state that is already moving started before the listener below was there, so it has to be
  // entered by hand.
  if (state.isUpdating()) states.push_back(&state);
  state.onStart.Add([&state] { states.push_back(&state); });
  state.onStop.Add([&state] {
    if (const auto found = std::ranges::find(states, &state); found != states.end()) states.erase(found);
  });
  state.PushValue();
}

void UiMaster::AddMenuStateState(UpdateState& state, MenuState flag) {
  state.SubscribeToTarget([this, flag](float target) {
    const MenuState word = target >= 1 ? menuState | flag : menuState & ~flag;
    // With SideMenu open the word is 2; Settings reaching its target makes it 514, and falling
    // below 1 makes it 2 again. The new word is stored before the listeners run, and they are not
    // called if nothing changed.
    if (word != menuState) onMenuStateChange(std::exchange(menuState, word), word);
  });
}

// When one listener changes the word again, those after it hear of the newer change first. Giving them the present
// word keeps them from ending on a stale one.
void UiMaster::SubscribeToMenuState(std::function<void(MenuState, MenuState)> listener) {
  // The first call passes the present word as both old and new, so a listener can take up its
  // state without seeing a change.
  listener(menuState, menuState);
  onMenuStateChange.Add([this, listener = std::move(listener)](MenuState old, MenuState) { listener(old, menuState); });
}

// SideMenu and ControlListening lie outside the mask, so neither blocks the keys by itself.
bool UiMaster::CanTakeKeyInput() const { return !HasAny(menuState, MenuState::KeyInputBlockingMask); }

void UiMaster::SubscribeToSafeArea(RectTransform& rect) {
  ApplySafeAreaToRt(rect);
  // The listener holds a reference and nothing here removes it, so the rectangle must live as long
  // as the subscription.
  onDimensionsChange0.Add([&rect] { ApplySafeAreaToRt(rect); });
}

void UiMaster::ApplySafeAreaToRt(RectTransform& rect) {
  constexpr float marginShare = 0.3f;
  const Display& display = rect.runtime().host.display;
  const RectTransform& root = RectTransform::Of(rect.object().root());
  // Only 30% of each unsafe margin is used: 100 pixels on the left pull the edge in by 30,
  // converted to the root's units. The second offset is measured from the top right corner, so
  // pulling in makes it negative.
  rect.SetOffsets(marginShare * root.WorldToLocalVector(display.safeArea.min),
                  marginShare * root.WorldToLocalVector(display.safeArea.max - float2(display.size)));
}

void UiMaster::UpdateVSync() { runtime().host.SetSwapInterval(worldMaster->saveSystem->settingsData.vSync ? 2 : 1); }

void UiMaster::UpdateAntialiasing() {
  const SaveSystem* saveSystem = worldMaster->saveSystem;
  // Without a save system the setting counts as off.
  const bool on = saveSystem && saveSystem->settingsData.antiAliasing;
  QualitySettings& quality = runtime().Service<Renderer>().quality;
  quality.antiAliasing = on ? UiScaler::GetDefaultAntiAliasing() : 1;
  quality.smoothEdges = on;
}

void UiMaster::UpdateFullScreen() {
  const SaveSystem* saveSystem = worldMaster->saveSystem;
  // Here a missing save system leaves the window as it is.
  if (!saveSystem) return;
  saveSystem->settingsData.fullscreen ? BootMaster::DoFullscreen() : runtime().host.SetFullscreen(false);
}

HoverData* UiMaster::hoverData() const { return worldMaster->hoverData; }
Maker* UiMaster::maker() const { return worldMaster->maker; }
Graph* UiMaster::graph() const { return worldMaster->graph; }
ClickEffect* UiMaster::clickEffect() const { return worldMaster->clickEffect; }
VoxelBobEffect* UiMaster::voxelBobEffect() const { return worldMaster->voxelBobEffect; }

float2 UiMaster::GetSmoothAxis2D(std::string_view nameX, std::string_view nameY) const {
  constexpr float deadZone = 0.1f;
  const float2 stick = player->GetAxis2D(nameX, nameY);
  // A length of 0.55 gives (0.55 - 0.1) / 0.9 = 0.5, squared 0.25. Scaling the direction as a
  // whole, not each axis, keeps the angle of the stick.
  const float strength = InverseLerp(deadZone, 1, glm::length(stick));
  return Normalized(stick) * (strength * strength);
}

void UiMaster::CheckForNonLocalizedText() const {
  object().ForEachInChildren<Text>(Inactive::Include, [](const Text& text) {
    const auto* localizer = text.object().Get<Localizer>();
    // A localiser that is switched off counts as none. Texts at or below a `ControlBindingKey` are
    // passed over.
    if ((localizer && localizer->enabled()) || text.object().GetInParents<ControlBindingKey>()) return;
    Log::Info("{} ({})", text.text(), text.object().name);
  });
}

void UiMaster::OnFrame() {
  CheckScreen();
  // A value that comes to rest leaves the list, and its listeners may start or stop others.
  for (size_t i = states.size(); i-- > 0;) {
    // Going backwards, removing the current entry shifts only those already stepped. One update
    // may remove several: if three of five go at index 4, two remain, and indexes 3 and 2 must be
    // skipped.
    if (i < states.size()) states[i]->Update();
  }
  onUpdate();
}

void UiMaster::OnScenePostProcess(bool, TargetPlatform) { object().SetActive(false); }

UiMaster::Screen UiMaster::ReadScreen() const {
  const Display& display = runtime().host.display;
  return {display.safeArea, display.orientation, display.dpi, display.size,
          AndroidRotationLockUtil::AllowAutorotation()};
}

void UiMaster::CheckScreen() {
  const Screen screen = ReadScreen();
  // Until set-up has filled `lastScreen` there is nothing to compare with.
  if (!hasSetup || screen == lastScreen) return;
  // Stored before the events, so a listener that leads back here does not set them off again.
  lastScreen = screen;
  LockOrientation(runtime().host, screen.autoRotates);
  // Safe areas are applied in this first event, so listeners of the second find those rectangles
  // up to date.
  onDimensionsChange0();
  onDimensionsChange1();
}

}  // namespace Isleforge::Ui
