#pragma once

#include <map>

#include "ui/UiMaster.h"

namespace Isleforge::Ui {

/// Steps through the languages, in the order of their own names for themselves.
class LanguageButtons : public Component, public UiMaster::IUiSetup {
 public:
  /// The term whose translation into a language is that language's name for itself.
  static constexpr std::string_view nativeNameTerm = "Menu/Language/Untranslated";

  LanguageButtons();

  void Button_Left() { ChangeLanguage(true); }
  void Button_Right() { ChangeLanguage(false); }
  void ChangeLanguage(bool left);
  /// One that is not on the list is ignored. The system's own is stored as "", to follow the system from then on.
  void SetLanguage(const std::string& language);

  void OnStart(UiMaster& uiMaster) override { master = &uiMaster; }
  void OnSetup(UiMaster& uiMaster) override;

  std::vector<std::string> languages;  ///< By their English names.
  BaseButton* leftArrow = nullptr;
  BaseButton* rightArrow = nullptr;

 private:
  void ListLanguages();

  UiMaster* master = nullptr;
  std::map<std::string, std::string> systemLanguages;  ///< From the code of a device's language to its name.
};

/// Listens for changes of language while it is live. All the languages run left to right, so it has nothing to flip.
class LocalizeRTLFlipper : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Isleforge::Ui
