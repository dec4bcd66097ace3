/*
 * Steps through the game's languages and keeps the choice in the settings. Arrows, gamepad and
 * loaded settings all end in SetLanguage, which switches Localization and then updates what is
 * stored. OnSetup fills the list first, since SetLanguage ignores a name that is not on it.
 */
#include "ui/menus/LanguageButtons.h"

#include <nlohmann/json.hpp>

#include "engine/host/Assets.h"
#include "engine/host/Host.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Runtime.h"
#include "persistence/SaveSystem.h"
#include "ui/widgets/ButtonLooks.h"
#include "ui/widgets/NavigableButton.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

// The gamepad does not press the arrow itself, so the click is followed by a shrink that shows
// which one acted.
void Kick(BaseButton& arrow) {
  arrow.Click();
  arrow.object().Get<StandardButton>()->scaleXY.SetCurrent(0.95f);
}

}  // namespace

LanguageButtons::LanguageButtons() {
  // Malformed JSON throws here, as does anything but an object of strings.
  nlohmann::json::parse(Assets::ReadText("ui/SystemLanguages.json")).get_to(systemLanguages);
}

void LanguageButtons::ChangeLanguage(bool left) {
  if (languages.empty()) return;
  const auto found = std::ranges::find(languages, runtime().Service<Localization>().currentLanguage());
  // With five languages, a step right from index 4 gives 5, which wraps to 0. A current language
  // that is not listed counts as -1, so a step right picks the first.
  const int index = found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
  SetLanguage(languages[Mod(index + (left ? -1 : 1), static_cast<int>(languages.size()))]);
}

void LanguageButtons::SetLanguage(const std::string& language) {
  if (std::ranges::find(languages, language) == languages.end()) return;
  runtime().Service<Localization>().SetCurrentLanguage(language);

  SaveSystem& saveSystem = *master->worldMaster->saveSystem;
  const auto system = systemLanguages.find(runtime().host.systemLanguage);
  const std::string stored = system != systemLanguages.end() && system->second == language ? "" : language;
  // Loading the settings comes through here too, and marks them dirty only if the stored form
  // changes.
  if (std::exchange(saveSystem.settingsData.language, stored) != stored) saveSystem.SetSettingsDirty();
}

void LanguageButtons::OnSetup(UiMaster&) {
  ListLanguages();
  NavigableButton& entry = *object().Get<NavigableButton>();
  entry.onHorizontal.Add([this](int step, float) {
    if (step != 0) Kick(step < 0 ? *leftArrow : *rightArrow);
  });
  entry.onSubmit.Add([this] { Kick(*rightArrow); });
  // The name is read inside the callback, because the settings are not yet loaded when this is
  // bound.
  master->onSettingsLoaded.Add([this] { SetLanguage(master->worldMaster->saveSystem->settingsData.language); });
}

// UTF-8 sorts by script and then by letter, which is the order a reader expects of capitalised names.
void LanguageButtons::ListLanguages() {
  const Localization& localization = runtime().Service<Localization>();
  for (const Localization::Language& language : localization.languages()) languages.push_back(language.name);
  // The list holds the English names but is ordered by each one's translation into its own
  // language, so stepping follows that order.
  std::ranges::sort(languages, {},
                    [&](const std::string& name) { return localization.Translate(nativeNameTerm, name); });
}

void LocalizeRTLFlipper::OnEnable() {
  // Registered under this object, so that OnDisable can remove it by the same key. The pair must
  // stay matched, or the entry would outlast the component.
  runtime().Service<Localization>().onLanguageChanged.Add(this, [] {});
}

void LocalizeRTLFlipper::OnDisable() { runtime().Service<Localization>().onLanguageChanged.Remove(this); }

}  // namespace Isleforge::Ui
