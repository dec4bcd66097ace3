/*
 * Builds the side menu's rows for shading and for the grid, each with a caption at the start and
 * square icon buttons at the right. The row's `ShadingButtons` or `GridButtons` is added before
 * the buttons, because their commands capture it by reference. Pointers then go back the other
 * way: the shading component gets the buttons themselves, the grid component the canvas groups on
 * their marks.
 */
#include "app/ui/hud/HudSetup.h"
#include "engine/audio/AudioClip.h"
#include "ui/hud/GridButtons.h"
#include "ui/hud/ShadingButtons.h"

namespace Isleforge {
namespace {

constexpr float choiceSize = 38;

RectTransform& AddChoiceRow(RectTransform& column, std::string name, std::string_view icon, std::string_view term,
                            int choices) {
  RectTransform& row = AddRow(column, std::move(name));
  row.object().Add<NavigableButton>();
  // Keeps the term clear of the buttons: four choices take 4 * 38 = 152 units, plus the gap.
  AddCaption(row, icon, term, choices * choiceSize + Theme::gap);
  return row;
}

/// `place` counts from the right, and `name` also names its term. The button's first child marks it as chosen.
BaseButton& AddChoice(RectTransform& row, int place, const std::string& name, std::string_view icon, Command command) {
  BaseButton& button = AddIconButton(row, name, icon, std::move(command));
  AddTooltip(button, "Hud/" + name);
  RectTransform& rect = button.rectTransform().SetAnchors(Anchor::right, Anchor::right).SetSize(float2(choiceSize - 2));
  // Slots are 38 wide and buttons 36, so neighbours stand 2 apart: place 0 sits at -21 and place 3
  // at -135.
  rect.SetAnchoredPosition({-(place + 0.5f) * choiceSize - 2, 0});
  RectTransform& mark = rect.AddChild("Mark").Fill(1);
  // `AddChild` puts the mark last, but `AddGridRow` fetches it with `child(0)`, so it has to move
  // to the front.
  mark.object().SetSiblingIndex(0);
  MakeRounded(mark, Theme::chosen, 10);
  return button;
}

}  // namespace

void AddShadingRow(RectTransform& column) {
  RectTransform& row = AddChoiceRow(column, "Shading", "eye", "Hud/Shading", 4);
  ShadingButtons& modes = row.object().Add<ShadingButtons>();
  modes.textureButton = &AddChoice(row, 3, "Texture", "texture", [&modes] { modes.Button_Texture(); });
  modes.litButton = &AddChoice(row, 2, "Lit", "shading", [&modes] { modes.Button_Lit(); });
  modes.lightButton = &AddChoice(row, 1, "Light", "light", [&modes] { modes.Button_Light(); });
  modes.stackButton = &AddChoice(row, 0, "Stack", "stack", [&modes] { modes.Button_Stack(); });
}

void AddGridRow(RectTransform& column) {
  RectTransform& row = AddChoiceRow(column, "Grid", "grid", "Hud/Grid", 2);
  GridButtons& grids = row.object().Add<GridButtons>();
  grids.onClip = AudioClip::Load("ui-on");
  grids.offClip = AudioClip::Load("ui-off");
  BaseButton& plots = AddChoice(row, 1, "Plots", "plots", [&grids] { grids.Button_Toggle0(); });
  BaseButton& quads = AddChoice(row, 0, "Quads", "quads", [&grids] { grids.Button_Toggle1(); });
  grids.tick0 = &plots.object().child(0).Add<CanvasGroup>();
  grids.tick1 = &quads.object().child(0).Add<CanvasGroup>();

  NavigableButton& entry = *row.object().Get<NavigableButton>();
  entry.onSubmit.Add([&plots] { plots.Click(); });
  // A negative step clicks the plots, the left one of the two buttons, and a positive step the
  // quads; zero does nothing.
  entry.onHorizontal.Add([&plots, &quads](int step, float) {
    if (step != 0) (step < 0 ? plots : quads).Click();
  });
}

}  // namespace Isleforge
