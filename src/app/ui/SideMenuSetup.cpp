#include "app/ui/MenuPage.h"
#include "app/ui/UiSetup.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/InputPlayer.h"
#include "ui/menus/SideMenu.h"
#include "ui/menus/SideMenuNavigator.h"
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

void AddNavigator(const ScrollView& view) {
  RectTransform& arrow = AddIcon(view.content, "pointer", 16).rectTransform();
  arrow.SetAnchors(Anchor::topLeft, Anchor::topLeft).SetAnchoredPosition({13, 0});
  arrow.object().Add<CanvasGroup>();
  SideMenuNavigator& navigator = view.content.object().Add<SideMenuNavigator>();
  navigator.scrollRect = &view.scroll;
  navigator.selectorTransform = &arrow;
}

/// Returns the column of entries.
RectTransform& AddSheet(SideMenu& menu) {
  RectTransform& room = menu.sideTransform->AddChild("Room").Fill(0, edgeGap, edgeGap, edgeGap);
  room.object().SetActive(false);
  menu.sideCanvasGroup = &room.object().Add<CanvasGroup>();
  RectTransform& sheet = AddPanel(room, "Sheet").Pin(Anchor::topRight, {0, 0});
  const ScrollView view = AddScrollView(sheet);
  HugContent(sheet, view.content, sheetWidth, 0, 0);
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
  scene.townEntries = &AddColumn(column, "Town Entries");
  AddRule(column);
  scene.viewEntries = &AddColumn(column, "View Entries");
  AddRule(column);
  scene.shareEntries = &AddColumn(column, "Share Entries");
  BaseButton& exportModel = AddMenuButton(column, "Export", "export", "Menu/Export", {});
  exportModel.onClick.Add([&] { menu.Button_ExportObj(exportModel); });
  AddRule(column);
  scene.gameEntries = &AddColumn(column, "Game Entries");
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
  AddEntries(scene, AddSheet(menu));
}

}  // namespace Isleforge
