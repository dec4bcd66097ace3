/*
 * Builds the screen for rebinding keyboard controls: a picture of the left part of a keyboard on
 * which each changeable action has a key. KeyLayer places keys from a running corner, so the order
 * of its calls is the layout. AddBoard supplies a scaled, masked area for the keys, AddKeys fills
 * it, and AddDarkener adds the veil and glow used while one key is being set. The remap component
 * gets the key parent and the darkener, and its darkenState drives the hint's wording.
 */
#include "app/ui/UiSetup.h"
#include "app/ui/common/MenuPage.h"
#include "engine/locale/Localizer.h"
#include "input/controls/KeyboardScreens.h"
#include "modules/look/Palette.h"

namespace Isleforge {
namespace {

constexpr float pitch = 94;  ///< From one key to the next.
constexpr float keyGap = 6;
constexpr float shortRow = 60;
constexpr float rim = 10;
constexpr float keyRadius = 11;
// Seven keys across, three full and two short rows, with a rim on every side: 658 + 20 by 402 +
// 20, so 678 by 422.
constexpr float2 boardSize = float2(7 * pitch, 3 * pitch + 2 * shortRow) + 2 * rim;
constexpr Color idleKey = Rgb(0x3E5B6C);
constexpr TextStyle keyName{.size = 26, .alignment = Anchor::center, .minSize = 9};
constexpr TextStyle keyCaption{
    .size = 12, .alignment = Anchor::center, .wrap = true, .minSize = 9, .lineSpacing = 1.15f};

/// Lays the left part of a keyboard out, key by key and row by row.
class KeyLayer {
 public:
  explicit KeyLayer(RectTransform& keys) : keys(keys) {}

  // Moves down by the height of the row before, not of the new one. The first call moves by 0 and
  // so starts at the top; after a first row of 60 the corner's y goes from -3 to -63.
  KeyLayer& Row(float height) {
    corner = {keyGap / 2, corner.y - rowHeight};
    rowHeight = height;
    return *this;
  }

  KeyLayer& Blank(float width = 1) {
    MakeRounded(Next("Blank", width), idleKey, keyRadius);
    return *this;
  }

  /// A key that has a use, but cannot be changed.
  RectTransform& Fixed(std::string_view name) {
    RectTransform& key = Next("Fixed", 1);
    MakeRounded(key, idleKey, keyRadius);
    AddText(key, name, Theme::centered, Theme::paper).rectTransform().Fill(4, 22, 4, 4);
    return key.AddChild("Use").Pin(Anchor::bottom, {pitch - 14, 18}, {0, 6});
  }

  // The action's name does triple duty: it names the object, tells the binding which action to
  // change and completes the caption's term, so it has to match the spelling used in all three
  // places.
  KeyLayer& Action(const std::string& actionName) {
    RectTransform& rect = Next(actionName, 1);
    ControlBindingKey& key = rect.object().Add<ControlBindingKey>();
    key.actionName = actionName;
    key.baseButton = &MakeButton(rect, {}, keyRadius, Theme::paper);
    key.buttonText = &AddText(rect, "", keyName);
    // In a full row a key is 88 high. The name takes 42 to 80 from the bottom and the caption 6 to
    // 40, which keeps them apart.
    key.buttonText->rectTransform().Fill(6, 42, 6, 8);
    AddLabel(rect, "Action/" + actionName, keyCaption).rectTransform().Fill(4, 6, 4, 48);
    return *this;
  }

 private:
  // Places one key and moves the corner on by its full pitch, while the key itself is one gap
  // smaller. In the first row a key of width 1 is 88 by 54 with its centre at (47, -30), and the
  // next one starts at x = 97. The pivot is in the middle, so the position is that of the centre.
  RectTransform& Next(std::string name, float width) {
    const float2 size = float2(width * pitch, rowHeight) - keyGap;
    RectTransform& key = keys.AddChild(std::move(name)).Pin(Anchor::topLeft, size).SetPivot(Anchor::center);
    key.SetAnchoredPosition(corner + size * float2(0.5f, -0.5f));
    corner.x += width * pitch;
    return key;
  }

  RectTransform& keys;
  float2 corner{0, -keyGap / 2};
  float rowHeight = 0;
};

// The widths in a row have to add up to 7 to fill the board, which is why the blanks have
// fractions: the second row is 0.5 + 4 + 1 + 1 + 0.5.
void AddKeys(RectTransform& keys) {
  Palette palette;
  palette.Load();
  KeyLayer layer(keys);
  AddLabel(layer.Row(shortRow).Fixed("Esc"), "Action/Toggle Menu", Theme::caption, Theme::paperShade);
  for (int color = 0; color < 6; ++color) {
    RectTransform& swatch = layer.Fixed(std::to_string(color + 1)).AddChild("Swatch").Pin(Anchor::center, {30, 10});
    // The palette counts its channels up to 255, the widgets up to 1. The key marked 1 shows entry
    // 0, and the palette needs at least six entries.
    MakeRounded(swatch, Color(palette.voxelColors[color]) / 255.f, 5);
  }
  layer.Row(pitch).Blank(0.5f).Action("Move down").Action("Move forward").Action("Move up").Action("Zoom in");
  layer.Blank().Action("Redo").Blank(0.5f);
  layer.Row(pitch).Blank(0.75f).Action("Move left").Action("Move back").Action("Move right").Action("Zoom out");
  layer.Blank().Blank(1.25f);
  layer.Row(pitch).Blank(1.25f).Action("Undo").Blank().Action("Previous colour").Action("Next colour");
  layer.Blank().Blank(0.75f);
  layer.Row(shortRow).Blank().Blank().Blank(5);
}

/// It takes the place and size of the spotlit key, and veils all the others from there.
CanvasGroup& AddDarkener(RectTransform& keys, Command onClick) {
  RectTransform& darkener = keys.AddChild("Darkener").Pin(Anchor::center, float2(pitch));
  // Reaches a whole board's size from the key to each side, so it covers the board wherever the
  // darkener sits, even over a corner key. The well's mask cuts off the rest.
  RectTransform& veil = darkener.AddChild("Veil").Pin(Anchor::center, 2.f * boardSize);
  MakeCatcher(veil).SetColor({float3(Theme::ink), 0.82f});
  veil.object().Add<BaseButton>().onClick.Add(std::move(onClick));
  // Sticks out 5 units around the key, and the radius grows by the same 5 to keep the corners
  // concentric.
  MakeRounded(darkener.AddChild("Glow").Fill(-5), Rgb(0xEFC66F), keyRadius + 5);
  return darkener.object().Add<CanvasGroup>();
}

/// As large as the column's width allows.
RectTransform& AddBoard(RectTransform& column) {
  RectTransform& row = AddRow(column, "Board Row", boardSize.y);
  RectTransform& board = row.AddChild("Board").Pin(Anchor::center, boardSize);
  MakeRounded(board, Theme::ink, 20);
  // Shrinks the board with the row but never enlarges it: a row 339 wide gives a scale of 0.5 and
  // a height of 211 plus the gap. The scale depends on the width alone, so setting the height here
  // cannot change it on a further call.
  const auto fit = [&row, &board] {
    const float scale = std::clamp(row.size().x / boardSize.x, 0.1f, 1.f);
    board.object().SetLocalScale({scale, scale, 1});
    row.SetHeight(boardSize.y * scale + Theme::gap);
  };
  row.onResized.Add(fit);
  fit();
  // The 7 here and the 3 below add up to the rim of 10, which leaves the keys exactly 658 by 402.
  // The mask lies 3 units further out, enough for the glow around an outermost key.
  RectTransform& well = board.AddChild("Well").Fill(rim - 3);
  well.object().Add<RectMask>();
  return well.AddChild("Keys").Fill(3);
}

}  // namespace

void AddKeyboardScreen(UiScene& scene) {
  const MenuPage page =
      AddMenuPage(scene.menus, "Keyboard Screen", "Controls/Keyboard", boardSize.x + 2 * Theme::margin);
  GenericControlsMenu& menu = page.root.object().Add<GenericControlsMenu>();
  auto& screen = page.root.object().Add<KeyboardAndMouseControlRemap>();
  screen.controlsMenu = &menu;
  AddPageButton(*scene.controlSettings, "Keyboard", "keyboard", "Controls/Keyboard", [&menu] { menu.Open(); });

  // Starts without a term; the subscription below fills it in according to whether the screen is
  // listening for a key.
  Text& hint = AddLabel(AddRow(page.column, "Hint", 30), "", Theme::centered, Theme::faintInk);
  screen.darkenState.SubscribeToTarget([&hint](float listening) {
    Localizer::Of(hint.object()).SetTerm(listening > 0 ? "Controls/PressKey" : "Controls/ClickKey");
  });

  RectTransform& keys = AddBoard(page.column);
  AddKeys(keys);
  screen.keyParent = &keys.object();
  screen.darkener = &AddDarkener(keys, [&screen] { screen.DarkenerClicked(); });
  AddMenuButton(page.column, "Reset", "reset", "Controls/Reset", [&screen] { screen.ResetControlsButton(); });
}

}  // namespace Isleforge
