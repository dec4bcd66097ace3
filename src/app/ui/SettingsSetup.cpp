#include "app/ui/UiSetup.h"
#include "app/ui/common/MenuPage.h"
#include "engine/audio/AudioClip.h"
#include "ui/menus/LanguageButtons.h"
#include "ui/menus/SettingsMenu.h"
#include "ui/menus/SoundButton.h"
#include "ui/menus/ToggleButton.h"

namespace Isleforge {
namespace {

constexpr float pageWidth = 460;
/// The share of a row that its caption takes, when a control fills the rest.
constexpr float captionShare = 0.44f;

/// Returns the part of the row that is left for the control.
RectTransform& SplitRow(RectTransform& row, RectTransform& caption) {
  row.object().Add<NavigableButton>();
  caption.SetAnchorMax({captionShare, 1});
  return row.AddChild("Control").SetAnchorMin({captionShare, 0});
}

RectTransform& AddEntryRow(RectTransform& column, std::string name) {
  RectTransform& row = AddRow(column, std::move(name));
  // A selector centres on the first child.
  row.AddChild("Frame");
  return row;
}

void AddSoundRow(RectTransform& column) {
  RectTransform& row = AddEntryRow(column, "Sound");
  SoundButton& sound = row.object().Add<SoundButton>();

  RectTransform& mute = row.AddChild("Mute");
  MakeButton(mute, [&sound] { sound.Button_Toggle(); });
  AddCaption(mute, "sound", "Settings/Sound");
  SceneObject& onIcon = *mute.object().FindByName("sound");
  const RectTransform& place = RectTransform::Of(onIcon);
  UiImage& offIcon = AddIcon(mute, "mute");
  offIcon.rectTransform().Pin(place.pivot(), place.size(), place.anchoredPosition());
  sound.distanceField0 = offIcon.object().Get<DistanceFieldSettings>();
  sound.distanceField1 = onIcon.Get<DistanceFieldSettings>();

  Slider& slider = AddSlider(SplitRow(row, mute), "Volume");
  slider.rectTransform().Fill(10, 0, 10, 0);
  slider.onValueChange.Add([&sound](float value) { sound.Button_Slider(value); });
}

void AddLanguageRow(RectTransform& column) {
  RectTransform& row = AddEntryRow(column, "Language");
  LanguageButtons& chooser = row.object().Add<LanguageButtons>();
  row.object().Add<LocalizeRTLFlipper>();
  RectTransform& caption = row.AddChild("Caption");
  AddCaption(caption, "language", "Settings/Language");

  RectTransform& control = SplitRow(row, caption);
  AddLabel(control, LanguageButtons::nativeNameTerm, Theme::centered)
      .rectTransform()
      .Fill(Theme::rowHeight, 0, Theme::rowHeight, 0);
  chooser.leftArrow = &AddIconButton(control, "Previous Language", "left", [&chooser] { chooser.Button_Left(); });
  chooser.rightArrow = &AddIconButton(control, "Next Language", "right", [&chooser] { chooser.Button_Right(); });
  chooser.leftArrow->rectTransform().Pin(Anchor::left, float2(Theme::rowHeight));
  chooser.rightArrow->rectTransform().Pin(Anchor::right, float2(Theme::rowHeight));
}

void AddToggle(RectTransform& column, const std::string& name, std::string_view icon, std::string_view term,
               ToggleButton::Function function) {
  const TickRow row = AddTickRow(column, name, icon, term);
  ToggleButton& toggle = row.button.object().Add<ToggleButton>();
  toggle.function = function;
  toggle.tick = &row.tick.object();
  toggle.onClip = AudioClip::Load("ui-on");
  toggle.offClip = AudioClip::Load("ui-off");
}

}  // namespace

void AddSettings(UiScene& scene) {
  using Function = ToggleButton::Function;
  const MenuPage page = AddMenuPage(scene.menus, "Settings Menu", "Menu/Settings", pageWidth);
  SettingsMenu& menu = page.root.object().Add<SettingsMenu>();
  scene.master.settingsMenu = &menu;
  AddMenuButton(*scene.gameEntries, "Settings", "settings", "Menu/Settings", [&menu] { menu.Open(); });

  AddSoundRow(page.column);
  AddLanguageRow(page.column);
  AddRule(page.column);
  AddToggle(page.column, "Fullscreen", "fullscreen", "Settings/Fullscreen", Function::Fullscreen);
  AddToggle(page.column, "VSync", "monitor", "Settings/VSync", Function::vSync);
  AddToggle(page.column, "AntiAliasing", "smooth", "Settings/AntiAliasing", Function::antiAliasing);
  scene.displaySettings = &AddColumn(page.column, "Display Settings", pageSpacing);
  AddRule(page.column);
  AddToggle(page.column, "InvertX", "turn", "Settings/InvertX", Function::InvertRotationX);
  AddToggle(page.column, "InvertY", "tilt", "Settings/InvertY", Function::InvertRotationY);
  scene.controlSettings = &AddColumn(page.column, "Control Settings", pageSpacing);
}

}  // namespace Isleforge
