#include "app/ui/UiSetup.h"
#include "app/ui/common/MenuPage.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/InputPlayer.h"
#include "input/InputModeManager.h"
#include "ui/menus/SideMenu.h"
#include "ui/menus/SideMenuNavigator.h"
#include "ui/menus/ToggleButton.h"
#include "ui/widgets/ButtonAudio.h"

namespace Isleforge {
namespace {

constexpr float sheetWidth = 300;
constexpr float edgeGap = 12;
constexpr float tabReach = Theme::discSize + edgeGap;
constexpr float quitHoldSeconds = 0.7f;

void AddTab(SideMenu& menu) {
  menu.trimAndIconContainer = &menu.sideTransform->AddChild("Trim");
  RectTransform& notch = menu.trimAndIconContainer->AddChild("Tab");
  notch.Pin(Anchor::topLeft, {tabReach, Theme::discSize}, {-tabReach, -edgeGap});
  menu.iconNotch = &notch;
  menu.tabCanvasGroup = &menu.trimAndIconContainer->object().Add<CanvasGroup>();
  // The tab has a group of its own too, by which it fades while the interface is unpinned.
  notch.object().Add<CanvasGroup>();
  MakeCatcher(notch);

  RectTransform& disc = notch.AddChild("Menu").Pin(Anchor::center, float2(Theme::discSize));
  disc.SetAnchors(Anchor::left, Anchor::left).SetAnchoredPosition({Theme::discSize / 2, 0});
  MakeButton(
      disc, [&menu] { menu.Button_SideButton(); }, Theme::discSize / 2, Theme::paper, 1);
  // The panel has its own sounds.
  disc.object().Add<ButtonAudio_Clip>(ButtonAudio::SoundType::click, nullptr);
  menu.sideButtonOpen = &AddIcon(disc, "plus");
  menu.sideButtonClose = &AddIcon(disc, "menu-tab");
}

/// Under the tab, while the menu is open.
void AddFullscreenButton(UiMaster& master) {
  SideMenu& menu = *master.sideMenu;
  RectTransform& place = menu.trimAndIconContainer->AddChild("Under the Tab");
  menu.openState.Subscribe(place.object().Add<CanvasGroup>());
  RectTransform& forPointer = place.AddChild("For the Pointer");
  master.inputModeManager->touchAndMouseState.Subscribe(forPointer.object().Add<CanvasGroup>());
  BaseButton& disc = AddRoundButton(forPointer, "Full Screen", "fullscreen", {});
  disc.rectTransform()
      .SetAnchors(Anchor::topLeft, Anchor::topLeft)
      .SetAnchoredPosition({Theme::discSize / 2 - tabReach, -tabReach - edgeGap - Theme::discSize / 2});
  RectTransform& mark = disc.rectTransform().AddChild("Mark").Fill(5);
  mark.object().SetSiblingIndex(0);
  MakeRounded(mark, Theme::chosen, mark.size().x / 2);
  AddTooltip(disc, "Settings/Fullscreen", Anchor::left, Anchor::right);

  FullscreenButton& toggle = disc.object().Add<FullscreenButton>();
  toggle.tick = &mark.object().Add<CanvasGroup>();
  disc.onClick.Add([&toggle] { toggle.Button_Toggle0(); });
}

/// A band behind the selected entry, which travels with the arrow.
void AddSelectionBand(RectTransform& content, SideMenuNavigator& navigator) {
  RectTransform& band = AddRow(content, "Selection").SetAnchors(Anchor::topLeft, Anchor::topRight);
  band.SetSizeDelta({-2 * Theme::margin, Theme::rowHeight}).object().SetSiblingIndex(0);
  navigator.openState.Subscribe(MakeRounded(band, Theme::paperShade, Theme::buttonRadius));
  navigator.targetArrowY.Subscribe([&band, &navigator](float y) {
    band.object().SetLocalPosition({band.object().localPosition().x, y, 0});
    if (navigator.selectedButton) band.SetHeight(navigator.selectedButton->rectTransform().size().y);
  });
}

void AddNavigator(const ScrollView& view) {
  RectTransform& arrow = AddIcon(view.content, "pointer", 16).rectTransform();
  arrow.SetAnchors(Anchor::topLeft, Anchor::topLeft).SetAnchoredPosition({9, 0});
  arrow.object().Add<CanvasGroup>();
  SideMenuNavigator& navigator = view.content.object().Add<SideMenuNavigator>();
  navigator.scrollRect = &view.scroll;
  navigator.selectorTransform = &arrow;
  AddSelectionBand(view.content, navigator);
}

/// Returns the column of entries.
RectTransform& AddSheet(SideMenu& menu) {
  RectTransform& room = menu.sideTransform->AddChild("Room").Fill(0, edgeGap, edgeGap, edgeGap);
  room.object().SetActive(false);
  menu.sideCanvasGroup = &room.object().Add<CanvasGroup>();
  RectTransform& sheet = AddPanel(room, "Sheet").Pin(Anchor::topRight, {0, 0});
  const ScrollView view = AddScrollView(sheet);
  HugContent(sheet, view.content, sheetWidth, 0, 0);
  // With the rows close together, all of them fit on a screen 720 units high.
  view.column.object().Get<StackLayout>()->spacing = 0;
  AddNavigator(view);
  return view.column;
}

Routine HoldByGamepad(ProgressBarButton* button, const InputPlayer* player) {
  while (player->Held("UiSubmit")) {
    button->GamepadPress();
    co_yield nextFrame;
  }
}

void AddQuit(UiScene& scene, RectTransform& column) {
  SideMenu& menu = *scene.master.sideMenu;
  BaseButton& button = AddMenuButton(column, "Quit", "quit", "Menu/Quit", {});
  ProgressBarButton& hold = MakeHoldButton(button, quitHoldSeconds, [&] { menu.Button_Quit_Full(button); });
  button.object().Get<NavigableButton>()->onSubmit.Add(
      [&hold, &master = scene.master] { hold.StartRoutine(HoldByGamepad(&hold, master.player)); });
}

void AddEntries(UiScene& scene, RectTransform& column) {
  SideMenu& menu = *scene.master.sideMenu;
  BaseButton& newTown = AddMenuButton(column, "New", "new", "Menu/New", {});
  newTown.onClick.Add([&] { menu.Button_New(newTown); });
  AddMenuButton(column, "Load", "load", "Menu/Load", [&menu] { menu.Button_Load(); });
  scene.townEntries = &AddColumn(column, "Town Entries", 0);
  AddRule(column);
  scene.viewEntries = &AddColumn(column, "View Entries", 0);
  AddRule(column);
  scene.shareEntries = &AddColumn(column, "Share Entries", 0);
  BaseButton& exportModel = AddMenuButton(column, "Export", "export", "Menu/Export", {});
  exportModel.onClick.Add([&] { menu.Button_ExportObj(exportModel); });
  AddRule(column);
  scene.gameEntries = &AddColumn(column, "Game Entries", 0);
  AddQuit(scene, column);
}

}  // namespace

void AddSideMenu(UiScene& scene) {
  RectTransform& root = scene.side.AddChild("Side Menu");
  root.object().Add<CanvasGroup>();
  SideMenu& menu = root.object().Add<SideMenu>();
  scene.master.sideMenu = &menu;
  menu.closeClip = AudioClip::Load("ui-open");
  menu.openClip = AudioClip::Load("ui-close");
  menu.newSaveGameMessage = &AddMessage(root, "New Town Message");

  RectTransform& panel =
      root.AddChild("Sliding").SetAnchors(Anchor::bottomRight, Anchor::topRight).SetPivot(Anchor::right);
  menu.sideTransform = &panel;
  const auto leaveRoomForTab = [&root, &panel] {
    panel.SetWidth(std::min(sheetWidth + edgeGap, root.size().x - tabReach - Theme::gap));
  };
  root.onResized.Add(leaveRoomForTab);
  leaveRoomForTab();

  AddTab(menu);
  AddFullscreenButton(scene.master);
  AddEntries(scene, AddSheet(menu));
}

}  // namespace Isleforge
