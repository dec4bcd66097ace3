#include "app/ui/hud/HudSetup.h"
#include "ui/GameViewRect.h"
#include "ui/hud/HudLayer.h"
#include "ui/hud/SunButtonGamepad.h"
#include "ui/hud/UndoRedoButtons.h"
#include "ui/menus/SideMenu.h"

namespace Isleforge {
namespace {

constexpr float pillWidth = 148;

/// Half of the panel: the icon toward the middle, the count beside it.
BaseButton& AddStepButton(RectTransform& panel, std::string name, std::string_view icon, int side, Text*& count) {
  RectTransform& half = panel.AddChild(std::move(name)).Fill(4);
  half.SetAnchors({side < 0 ? 0 : 0.5f, 0}, {side < 0 ? 0.5f : 1, 1});
  BaseButton& button = MakeButton(half, {}, 20);
  UiImage& picture = AddIcon(half, icon);
  picture.rectTransform().SetAnchoredPosition({-13 * side, 0});
  count = &AddText(half, "", Theme::caption);
  count->rectTransform().Pin(Anchor::center, {28, 20}, {15 * side, 0});

  DisableableButton& greying = half.object().Add<DisableableButton>();
  greying.icon = picture.object().Get<DistanceFieldSettings>();
  greying.text = count;
  return button;
}

/// `halves` holds the two buttons.
void MakeUndoRedo(RectTransform& panel, RectTransform& halves) {
  panel.object().Add<NavigableButton>();
  UndoRedoButtons& buttons = panel.object().Add<UndoRedoButtons>();
  buttons.undoButton = &AddStepButton(halves, "Undo", "undo", -1, buttons.undoSteps);
  buttons.redoButton = &AddStepButton(halves, "Redo", "redo", 1, buttons.redoSteps);
}

/// Shows a row only while a gamepad plays.
class GamepadOnly : public Component, public UiMaster::IUiSetup {
 public:
  void OnSetup(UiMaster& master) override {
    master.SubscribeToMenuState(
        [this](MenuState, MenuState word) { object().SetActive(HasAny(word, MenuState::Gamepad)); });
  }
};

}  // namespace

SceneObject& AddUndoRedo(UiScene& scene) {
  RectTransform& layer = scene.hud.AddChild("History");
  layer.object().Add<CanvasGroup>();
  layer.object().Add<HudLayer>();
  RectTransform& pill =
      AddPanel(layer, "Undo and Redo", Theme::discSize / 2).Pin(Anchor::bottomRight, {pillWidth, Theme::discSize});
  MakeUndoRedo(pill, pill);

  // It keeps clear of the palette, and makes way for the side menu, also while that steps out for the sun: right off a
  // screen that is too narrow for both.
  SunButtonGamepad& steering = *scene.viewEntries->object().GetInChildren<SunButtonGamepad>(Inactive::Include);
  const auto place = [&pill, &layer, &steering, &view = *scene.master.gameViewRect,
                      &menu = *scene.master.sideMenu->sideTransform] {
    const bool wide = layer.size().x > layer.size().y;
    const bool fitsBeside = layer.size().x > menu.size().x + pill.size().x + 2 * hudMargin;
    const float stepOut = SunButtonGamepad::stepOut * std::max(0.f, steering.focusedState.current());
    const float shift = fitsBeside ? std::max(0.f, view.right()) + stepOut : std::max(0.f, view.right()) * 2;
    pill.SetAnchoredPosition({-hudMargin - shift, hudMargin + (wide ? 0 : paletteThickness + hudMargin)});
  };
  layer.onResized.Add(place);
  scene.master.gameViewRect->sliding->onResized.Add(place);
  steering.focusedState.Subscribe([place](float) { place(); });

  // A gamepad cannot point at that one.
  RectTransform& row = AddRow(*scene.viewEntries, "Steps");
  AddCaption(row, "clock", "Hud/Steps", pillWidth);
  MakeUndoRedo(row, row.AddChild("Halves").Pin(Anchor::right, {pillWidth, Theme::rowHeight}));
  row.object().Add<GamepadOnly>();
  return pill.object();
}

}  // namespace Isleforge
