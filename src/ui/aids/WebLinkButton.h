#pragma once

#include "ui/UiMaster.h"

namespace Isleforge::Ui {

/// Makes the button on its object lead to the game's page in a store, which only a build for the web can do.
class WebLinkButton : public Component, public UiMaster::IUiSetup {
 public:
  enum class Link { Steam, GoG, NintendoSwitch, AppStore, GooglePlay, EpicGamesStore };

  static void OpenUrl(std::string_view address);

  void OnSetup(UiMaster& master) override;

  Link link = Link::Steam;
};

}  // namespace Isleforge::Ui
