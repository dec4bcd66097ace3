/*
 * Builds the credits menu under the scene's menus: a scrolling column with the logo and a tagline,
 * three headed lists, and a heart and farewell to close. Rows go into the column in call order, so
 * the order of the Add calls sets the order on screen. The lists get only a heading and one empty
 * text each here; the menu component receives pointers to those texts.
 */
#include "app/ui/UiSetup.h"
#include "app/ui/common/Logo.h"
#include "app/ui/common/Widgets.h"
#include "ui/menus/CreditsMenu.h"

namespace Isleforge {
namespace {

constexpr TextStyle lineStyle{.size = 21, .alignment = Anchor::center, .minSize = 11};
constexpr Color headingColor = Rgb(0xE3B778);
constexpr Color asideColor{float3(Theme::paper), 0.6f};

void AddSpace(RectTransform& column, float height) { AddRow(column, "Space", height); }

void AddTitle(RectTransform& column) {
  RectTransform& frame = AddRow(column, "Title", logoHeight);
  frame.object().Add<ShrinkToFit>();
  AddPaintedLogo(frame);
  AddLabel(AddRow(column, "Tagline"), "Credits/Tagline", Theme::centered, asideColor);
}

/// Returns the pattern of its lines.
Text* AddList(RectTransform& column, std::string_view headingTerm) {
  AddSpace(column, 40);
  AddLabel(AddRow(column, "Heading", 30), headingTerm, {.size = 15, .alignment = Anchor::center}, headingColor);
  Text& pattern = AddText(AddColumn(column, "List"), "", lineStyle, Theme::paper);
  // Stretched between the left and right anchors, so a width delta of 0 keeps the line exactly as
  // wide as its list; only the height of 34 is fixed.
  pattern.rectTransform().SetAnchors(Anchor::left, Anchor::right).SetSizeDelta({0, 34});
  return &pattern;
}

}  // namespace

void AddCredits(UiScene& scene) {
  RectTransform& root = scene.menus.AddChild("Credits Menu");
  root.object().Add<CanvasGroup>();
  CreditsMenu& menu = root.object().Add<CreditsMenu>();
  menu.menuMusic = &AddMusic(scene, "music-credits", false);
  // The entry goes into another menu's column, so scene.gameEntries has to be set before this
  // runs.
  AddMenuButton(*scene.gameEntries, "Credits", "credits", "Menu/Credits", [&menu] { menu.Open(); });

  const ScrollView view = AddScrollView(root);
  // Relies on AddScrollView placing the content directly under the object that carries the
  // RectMask.
  view.content.parent()->object().Get<RectMask>()->softness = 80;
  menu.scrollRect = &view.scroll;
  AddSpace(view.column, 80);
  AddTitle(view.column);
  menu.firstNamesText = AddList(view.column, "Credits/MadeBy");
  menu.vantorHouseText = AddList(view.column, "Credits/BuiltWith");
  menu.specialThanksText = AddList(view.column, "Credits/Thanks");
  AddSpace(view.column, 48);
  AddIcon(AddRow(view.column, "Heart"), "credits", 32, headingColor);
  AddLabel(AddRow(view.column, "Farewell"), "Credits/Farewell", Theme::centered, asideColor);
  AddSpace(view.column, 80);

  AddBackButton(root, [&menu] { menu.Close(); });
}

}  // namespace Isleforge
