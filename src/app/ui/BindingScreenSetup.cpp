/*
 * Builds the screen on which controls are bound: two tabs for the kind of controller, a pool of
 * binding rows, a reset button, a status line and a click shield. ControlBinding holds the state,
 * and the widgets made here follow it. Its onRowsChanged event is the hub: the tabs, the notes on
 * unbound rows and the gamepad's list of buttons all refresh from it. Choosing a tab tells the
 * screen the new group and then has it set its rows.
 */
#include "app/ui/UiSetup.h"
#include "app/ui/common/MenuPage.h"
#include "engine/input/InputPlayer.h"
#include "engine/locale/Localizer.h"
#include "input/controls/ControlBinding.h"
#include "ui/widgets/BaseButton.h"

namespace Isleforge {
namespace {

using Group = ControlBinding::ControllerTypeGroup;

constexpr float pageWidth = 500;
constexpr float labelShare = 0.52f;
constexpr float statusHeight = 30;

/// The mouse builds, removes and picks colours whatever is bound, so those rows say how.
std::string_view TermWhileUnbound(const ControlBinding& screen, const BindingRow& row) {
  // A row may have no action, so that is checked before its name is read. The names must match
  // those of the actions exactly.
  if (row.action && screen.selectedControllerGroupType == Group::KeyboardAndMouse) {
    if (row.action->name == "Add") return "Controls/LeftClick";
    if (row.action->name == "Remove") return "Controls/RightClick";
    if (row.action->name == "Color Pick") return "Controls/MiddleClick";
  }
  return "Controls/Unbound";
}

// The note shows only while the button has no text. It listens to two events, because its wording
// also depends on the chosen controller, which can change while the text stays empty. The
// callbacks keep references, so the row and the screen must live as long as the events can fire.
void AddUnboundNote(RectTransform& cap, ControlBinding& screen, const BindingRow& row) {
  Text& note = AddText(cap, "", row.buttonText->style(), Theme::faintInk);
  note.rectTransform().Fill(Theme::gap, 0, Theme::gap, 0);
  const auto refresh = [&note, &screen, &row] {
    note.object().SetActive(row.buttonText->text().empty());
    Localizer::Of(note.object()).SetTerm(TermWhileUnbound(screen, row));
  };
  row.buttonText->onChanged.Add(refresh);
  screen.onRowsChanged.Add(refresh);
}

BindingRow& AddBindingRow(RectTransform& column, ControlBinding& screen) {
  RectTransform& rect = AddRow(column, "Binding");
  BindingRow& row = rect.object().Add<BindingRow>();
  row.baseButton = &MakeButton(rect, {});
  rect.object().Add<NavigableButton>();
  row.actionText = &AddText(rect, "");
  // The label takes the left 52% of the row, and the cap below starts at the same share.
  row.actionText->rectTransform().SetAnchorMax({labelShare, 1}).SetOffsets({12, 0}, {-Theme::gap, 0});

  RectTransform& cap = rect.AddChild("Cap").SetAnchorMin({labelShare, 0}).SetOffsets(float2(0, 3), float2(-3));
  MakeRounded(cap, Color(float3(Theme::ink), 0.1f), Theme::buttonRadius - 3);
  row.buttonText = &AddText(cap, "", {.size = 15, .alignment = Anchor::center, .minSize = 9});
  row.buttonText->rectTransform().Fill(Theme::gap, 0, Theme::gap, 0);
  AddUnboundNote(cap, screen, row);
  return row;
}

void Show(ControlBinding& screen, Group group) {
  screen.OnControllerSelected(group);
  screen.SetRowButtons();
}

void AddTab(RectTransform& tabs, ControlBinding& screen, Group group, const std::string& term) {
  RectTransform& tab = tabs.AddChild(term);
  MakeButton(tab, [&screen, group] { Show(screen, group); });
  RectTransform& lit = tab.AddChild("Lit").Fill(3);
  MakeRounded(lit, Theme::ink, Theme::buttonRadius - 2);
  Text& label = AddLabel(tab, term, Theme::centered);
  label.rectTransform().Fill(10, 0, 10, 0);
  // The tab is lit from the screen's state and not from its own click, so it is also right after a
  // change made with the gamepad or on opening.
  screen.onRowsChanged.Add([&screen, &lit, &label, group] {
    const bool chosen = screen.selectedControllerGroupType == group;
    lit.object().SetActive(chosen);
    label.SetColor(chosen ? Theme::paper : Theme::ink);
  });
}

void AddTabs(RectTransform& column, ControlBinding& screen) {
  RectTransform& entry = AddRow(column, "Tabs");
  RectTransform& tabs = AddSplitRow(entry, "Pair");
  AddTab(tabs, screen, Group::Joystick, "Controls/Gamepad");
  AddTab(tabs, screen, Group::KeyboardAndMouse, "Controls/KeyboardAndMouse");
  entry.object().Add<NavigableButton>().onHorizontal.Add([&screen](int step, float) {
    // A step of 0 is no move. A negative one picks the gamepad, whose tab was added first.
    if (step != 0) Show(screen, step < 0 ? Group::Joystick : Group::KeyboardAndMouse);
  });
}

/// At the foot of the panel, where it stays in view however the list is scrolled.
Text& AddStatus(RectTransform& panel) {
  // Anchored to the bottom edge, the line spans heights 10 to 40.
  RectTransform& line = panel.AddChild("Status").SetAnchorMax({1, 0}).SetOffsets({Theme::margin, 10},
                                                                                 {-Theme::margin, 10 + statusHeight});
  Text& status = AddText(line, "", Theme::centered);
  // A text of `...` gets the plain colour, and any other text the warning colour.
  status.onChanged.Add([&status] { status.SetColor(status.text() == "..." ? Theme::wash : Theme::warning); });
  return status;
}

}  // namespace

void AddBindingScreen(UiScene& scene) {
  const MenuPage page = AddMenuPage(scene.menus, "Binding Screen", "Controls/Title", pageWidth, statusHeight);
  ControlBinding& screen = page.root.object().Add<ControlBinding>();
  AddPageButton(*scene.controlSettings, "Controls", "gamepad", "Controls/Title", [&screen, &master = scene.master] {
    // The gamepads are counted at each click, so the page opens on the kind of controller in use
    // at that time. The group is chosen before the page opens.
    screen.OnControllerSelected(master.player->gamepadCount() > 0 ? Group::Joystick : Group::KeyboardAndMouse);
    screen.Open();
  });

  AddTabs(page.column, screen);
  AddRule(page.column);
  // All the rows are made once, up to the limit, and the screen draws on this pool.
  for (size_t i = 0; i < ControlBinding::maxRowCount; ++i)
    screen.bindingRowsPool.push_back(&AddBindingRow(page.column, screen));
  AddRule(page.column);
  AddMenuButton(page.column, "Reset", "reset", "Controls/Reset", [&screen] { screen.LoadDefaultControls(); });
  screen.statusText = &AddStatus(page.panel);

  // Made after the panel's contents, as a child of the page's root. The screen gets the object
  // itself, and clicks on it go to ShieldClicked.
  RectTransform& shield = page.root.AddChild("Shield");
  MakeCatcher(shield);
  shield.object().Add<BaseButton>().onClick.Add([&screen] { screen.ShieldClicked(); });
  screen.clickShield = &shield.object();

  // The gamepad walks only the rows that are shown.
  screen.onRowsChanged.Add([&navigator = page.navigator, &column = page.column] {
    navigator.navigableButtons = column.object().GetAllInChildren<NavigableButton>();
    // A change of rows can hide the selected button. The selection then moves to the first one
    // listed, or the gamepad would be left on a button that is not shown.
    if (!navigator.selectedButton->object().activeSelf()) navigator.SelectButton(navigator.navigableButtons.front());
  });
}

}  // namespace Isleforge
