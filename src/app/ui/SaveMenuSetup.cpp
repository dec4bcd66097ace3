/*
 * Builds the menu of saved games: a scrolling grid of cards under a header, hints at the bottom, a
 * focus view with the actions for one card, and the saving indicator. The parts are plain objects
 * that the Add functions create and store in fields of SaveMenu, which works with them from then
 * on. Later steps read fields set by earlier ones: the grid comes before FitPage, and the focus
 * layouts before their buttons. FitPage runs once at the end of the setup and again whenever the
 * focus view's room is resized.
 */
#include "app/ui/UiSetup.h"
#include "app/ui/common/Widgets.h"
#include "input/InputModeManager.h"
#include "persistence/menu/MaxSavesCounter.h"
#include "persistence/menu/SaveMenu.h"
#include "persistence/menu/SavingIndicator.h"

namespace Isleforge {
namespace {

constexpr float cellSize = 232;
constexpr int mostColumns = 5, fewestColumns = 2;
constexpr float cardMargin = 10;  ///< Between a card and the edge of its cell.
constexpr float cardRadius = 20;
constexpr float cardBorder = 7;
constexpr float headerHeight = 84, footerHeight = 56;
constexpr float deleteHoldSeconds = 1.2f;
constexpr Color cursorColor = Rgb(0xF2C36B);
constexpr Color hintColor{float3(Theme::paper), 0.85f};

UiImage& AddPicture(RectTransform& parent, float radius) {
  UiImage& picture = parent.AddChild("Picture").object().Add<UiImage>();
  picture.cornerRadius = radius;
  return picture;
}

// Serves as the factory for cards: AddGrid stores it in srcSaveCard, and it builds one complete
// card in the container it is given.
SaveCard& AddCard(RectTransform& container) {
  RectTransform& cell = container.AddChild("Card");
  SaveCard& card = cell.object().Add<SaveCard>();
  RectTransform& face = cell.AddChild("Face").Fill(cardMargin);
  card.baseButton = &MakeButton(face, {}, cardRadius, Theme::paper, 1);
  // The picture sits 7 inside the card, so its radius is 7 less, 13 in place of 20, and the border
  // keeps an even width round the corners.
  card.image = &AddPicture(face, cardRadius - cardBorder);
  card.image->rectTransform().Fill(cardBorder);
  return card;
}

CanvasGroup& AddGridCursor(RectTransform& parent) {
  constexpr float thickness = 6;
  RectTransform& cursor = parent.AddChild("Cursor").Pin(Anchor::center, float2(cellSize));
  RectTransform& ring = cursor.AddChild("Ring");
  // Several thin rims make a band.
  for (float reach = 0; reach < thickness; ++reach) {
    // Starts 1 unit outside the card's face and steps outwards to 6, as the inset falls from 9 to
    // 4. The radius grows from 21 to 26 along with it, so the rims stay concentric.
    MakeRim(ring.AddChild("Rim").Fill(cardMargin - 1 - reach), cursorColor, cardRadius + 1 + reach);
  }
  return cursor.object().Add<CanvasGroup>();
}

void AddGrid(SaveMenu& menu, RectTransform& page) {
  // Leaves free exactly the bands that the header and the hints occupy, which use the same two
  // heights.
  RectTransform& viewport = page.AddChild("Viewport").Fill(0, footerHeight, 0, headerHeight);
  viewport.object().Add<RectMask>().softness = cardMargin;
  RectTransform& content = viewport.AddChild("Content");
  // Hangs from the top at the viewport's full width, so added height extends it downwards.
  content.SetAnchors(Anchor::topLeft, Anchor::topRight).SetPivot(Anchor::top);
  MakeCatcher(content);
  menu.cardsListScrollRect = &content.object().Add<BetterScrollRect>();
  menu.cardsListScrollRect->unclampedAnchor.y = 1;
  menu.SnapScrolls();

  // A common parent for the cards and the gamepad's cursor, so that both scroll and scale together
  // and the cursor keeps its fit around a card.
  menu.gridSizeScaling = &content.AddChild("Scaling").Pin(Anchor::topLeft, {0, 0});
  menu.saveCardContainer = &menu.gridSizeScaling->AddChild("Cards");
  menu.grid = &menu.saveCardContainer->object().Add<GridLayout>();
  menu.srcSaveCard = AddCard;
  menu.gamepadCursor = &AddGridCursor(*menu.gridSizeScaling);
  AddScrollThumb(*menu.cardsListScrollRect);
  // Belongs to the viewport, not to the content, so it stays in place however the list is
  // scrolled.
  menu.emptyNotice = &AddLabel(viewport, "Menu/Saves/Empty", Theme::centered, hintColor).object();
}

void AddHeader(SaveMenu& menu, RectTransform& page) {
  // Clears the back button's disc, which starts at the card margin, and adds one margin of space
  // after it.
  constexpr float titleInset = Theme::discSize + cardMargin + Theme::margin;
  RectTransform& header = AddRow(page, "Header", headerHeight);
  header.SetAnchors(Anchor::topLeft, Anchor::topRight).SetPivot(Anchor::top).SetAnchoredPosition({0, -4});
  AddLabel(header, "Menu/Load", {.size = 28, .minSize = 16}, Theme::paper).rectTransform().Fill(titleInset, 0, 0, 0);
  // Created without a command because the handler needs a reference to the button itself, which
  // exists only after this call.
  BaseButton& back = AddRoundButton(header, "Back", "back", {});
  back.onClick.Add([&] { menu.Button_SideCancel(back); });
  back.rectTransform()
      .SetAnchors(Anchor::left, Anchor::left)
      .SetAnchoredPosition({cardMargin + Theme::discSize / 2, 0});

  // The upper of the counter's two texts casts the lower as its shadow.
  RectTransform& counter = header.AddChild("Slots").Pin(Anchor::right, {200, Theme::rowHeight}, {-cardMargin, 0});
  counter.object().SetActive(false);
  menu.maxSavesCounter = &counter.object().Add<MaxSavesCounter>();
  Text& shadow = AddText(counter, "", Theme::centered, Theme::night);
  shadow.rectTransform().SetAnchoredPosition({0, -1});
  menu.maxSavesCounter->childText = &Localizer::Of(shadow.object());
  menu.maxSavesCounter->topText = &Localizer::Of(AddText(counter, "", Theme::centered, Theme::paper).object());
}

void AddHints(UiMaster& master, RectTransform& page) {
  // Both hints are pinned to the same strip at the bottom. Each has a CanvasGroup subscribed to
  // its own input state, so the states decide which one is seen. The input mode manager must exist
  // by now.
  const auto addHint = [&page](std::string_view term, UpdateState& shown) {
    RectTransform& line = AddRow(page, "Hint", footerHeight);
    line.SetAnchors(Anchor::bottomLeft, Anchor::bottomRight).SetPivot(Anchor::bottom);
    AddLabel(line, term, {.size = 14, .alignment = Anchor::center, .wrap = true, .minSize = 11}, hintColor);
    shown.Subscribe(line.object().Add<CanvasGroup>());
  };
  addHint("Menu/Saves/PointerHint", master.inputModeManager->touchAndMouseState);
  addHint("Menu/Saves/GamepadHint", master.inputModeManager->gamepadState);
}

/// Keeps the page no wider than its columns, and the cards small enough for a phone to show two abreast.
void FitPage(SaveMenu& menu, RectTransform& page) {
  // Caps the page at five cells, 1160. The lower limit of 2 still gives a cell size of 1 below, so
  // the grid never gets a size of zero or less.
  const float width = std::clamp(std::floor(page.parent()->size().x) - 2 * Theme::gap, 2.f, mostColumns * cellSize);
  page.SetWidth(width);
  // A page 400 wide gets cells of 200, so two fit side by side; from 464 on the cells keep their
  // full 232.
  menu.grid->cellSize = float2(std::min(cellSize, std::floor(width / fewestColumns)));
  // Comes last, because the menu should see the new width and the new cell size together.
  menu.OnDimensionsChange();
}

// There is only one set of buttons for both layouts. It starts in the wide layout's slot, so
// AddFocusLayouts has to run first, and the menu keeps pointers to the column and both slots.
void AddFocusButtons(SaveMenu& menu) {
  RectTransform& column = menu.wideFocusButtonContainer->AddChild("Buttons");
  menu.focusButtonContainer = &column;
  StackLayout& stack = column.object().Add<StackLayout>();
  stack.spacing = Theme::gap;
  stack.share = true;

  const auto add = [&column](std::string name, std::string_view icon, std::string_view term,
                             Command command) -> BaseButton& {
    return AddMenuButton(column, std::move(name), icon, term, std::move(command), Theme::paperShade);
  };
  add("Open", "open", "Menu/Saves/Open", [&menu] { menu.Button_Focus_Load(); });
  menu.focusCopy = &add("Copy", "copy", "Menu/Clipboard/Copy", [&menu] {
                      menu.Button_Focus_CopyToClipboard();
                      // The message is created only after these buttons. That works because the
                      // handler captures the menu and reads the pointer when pressed.
                      menu.focusedCardDuplicateMessage->ShowTerm("Menu/Clipboard/Copied", 1);
                    }).rectTransform();
  add("Duplicate", "duplicate", "Menu/Saves/Duplicate", [&menu] { menu.Button_Focus_Duplicate(); });
  BaseButton& remove = add("Delete", "trash", "Menu/Saves/Delete", {});
  // The button has no click command; deletion hangs on holding it for 1.2 seconds, so a stray tap
  // does not trigger it.
  MakeHoldButton(remove, deleteHoldSeconds, [&] { menu.Button_Focus_Delete_Full(remove); });
  add("Back", "back", "Menu/Back", [&menu] { menu.CancelFocusClicked(); });
}

// Prepares two alternative frames on the same stage: one with the picture beside the buttons, one
// with the picture above them. In both the picture is a square that fills the frame's shorter side
// less a margin at each end, and the slot is where the buttons go.
void AddFocusLayouts(SaveMenu& menu, RectTransform& stage) {
  constexpr float inset = Theme::margin;
  constexpr float slotInset = 28;  ///< Leaves room for the gamepad's brackets.
  const auto addPicture = [](RectTransform& panel, float side) {
    UiImage& picture = AddPicture(panel, Theme::buttonRadius);
    picture.rectTransform().Pin(Anchor::topLeft, float2(side), {Theme::margin, -Theme::margin});
    return &picture;
  };

  constexpr float2 wide{700, 372}, wideSlot{288, 280};
  menu.wideFocusFrame = &AddPanel(stage, "Wide").Pin(Anchor::center, wide);
  menu.wideFocusedImage = addPicture(*menu.wideFocusFrame, wide.y - 2 * inset);
  menu.wideFocusButtonContainer = &menu.wideFocusFrame->AddChild("Slot").Pin(Anchor::right, wideSlot, {-slotInset, 0});

  constexpr float2 tall{420, 760}, tallSlot{tall.x - 2 * slotInset, 306};
  menu.tallFocusFrame = &AddPanel(stage, "Tall").Pin(Anchor::center, tall);
  menu.tallFocusedImage = addPicture(*menu.tallFocusFrame, tall.x - 2 * inset);
  menu.tallFocusButtonContainer = &menu.tallFocusFrame->AddChild("Slot").Pin(Anchor::bottom, tallSlot, {0, slotInset});
}

void AddFocusView(SaveMenu& menu, RectTransform& root) {
  RectTransform& view = root.AddChild("Focus View");
  menu.focusCanvasGroup = &view.object().Add<CanvasGroup>();
  // Past the safe area, to the edges of the screen.
  RectTransform& backdrop = view.AddChild("Backdrop").Fill(-200);
  MakeCatcher(backdrop).SetColor({float3(Theme::night), 0.5f});
  backdrop.object().Add<BaseButton>().onClick.Add([&menu] { menu.CancelFocusClicked(); });

  menu.focusFrame = &view.AddChild("Room").Fill(Theme::margin, Theme::panelRadius, Theme::margin, Theme::panelRadius);
  RectTransform& stage = menu.focusFrame->AddChild("Stage");
  menu.focusScaleAnim = &stage.object();
  AddFocusLayouts(menu, stage);
  AddFocusButtons(menu);

  // Loops over the addresses of the two fields, so each new icon is stored directly in the menu.
  for (Graphic** bracket : {&menu.focusGamepadCursor0, &menu.focusGamepadCursor1}) {
    *bracket = &AddIcon(stage, "pointer", 22);
    (*bracket)->rectTransform().SetPivot(Anchor::right);
  }
  // Turned by half a circle, the second icon points the opposite way, which makes the two a facing
  // pair.
  menu.focusGamepadCursor1->object().SetLocalRotation(Euler(0, 0, 180));
  menu.focusedCardDuplicateMessage = &AddMessage(view, "Message");
}

void AddSavingIndicator(RectTransform& front) {
  // A mere point, 36 below the top edge, that tells the indicator where it belongs; the spinner
  // itself is created at the centre.
  RectTransform& anchor = front.AddChild("Saving Anchor").Pin(Anchor::top, {0, 0}, {0, -36});
  RectTransform& spinner = front.AddChild("Saving").Pin(Anchor::center, {0, 0});
  SavingIndicator& indicator = spinner.object().Add<SavingIndicator>();
  // Switched off before its anchor and graphic are assigned, and left off at the end of the setup.
  indicator.SetEnabled(false);
  indicator.anchor = &anchor.object();
  indicator.graphic = &AddIcon(spinner, "saving", 32, Theme::paper);
  indicator.graphic->elevation = 1;
}

}  // namespace

void AddSaveMenu(UiScene& scene) {
  RectTransform& root = scene.menus.AddChild("Save Menu");
  root.object().SetActive(false);
  SaveMenu& menu = root.object().Add<SaveMenu>();
  scene.master.saveMenu = &menu;
  menu.canvasGroup = &root.object().Add<CanvasGroup>();
  menu.menuMusic = &AddMusic(scene, "music-saves", true);

  // Added before the page and so lies behind it: only clicks that miss the page's own controls can
  // reach it and cancel.
  RectTransform& backdrop = root.AddChild("Backdrop");
  MakeCatcher(backdrop);
  BaseButton& cancel = backdrop.object().Add<BaseButton>();
  cancel.onClick.Add([&] { menu.Button_SideCancel(cancel); });

  // Anchored from bottom to top, so the height follows the root, while FitPage alone sets the
  // width.
  RectTransform& page = root.AddChild("Page").SetAnchors(Anchor::bottom, Anchor::top);
  menu.scaleAnim = &page.object();
  AddGrid(menu, page);
  AddHeader(menu, page);
  AddHints(scene.master, page);
  AddFocusView(menu, root);
  // The focus view's room is the last part to follow the screen.
  menu.focusFrame->onResized.Add([&] { FitPage(menu, page); });
  // The callback above waits for a change of size, so the first fit is made by hand. It needs
  // menu.grid, which AddGrid has set.
  FitPage(menu, page);

  // Goes to the scene's front layer, because the menu's root starts inactive and would hide an
  // indicator placed inside it.
  AddSavingIndicator(scene.front);
}

}  // namespace Isleforge
