/*
 * Looks up a store address for the button on the same object and hands it to OpenUrl on each
 * press. The OpenUrl defined here opens nothing and only logs an error.
 */
#include "ui/aids/WebLinkButton.h"

#include "engine/core/Log.h"
#include "ui/widgets/BaseButton.h"

namespace Isleforge::Ui {
namespace {

std::string_view AddressOf(WebLinkButton::Link link) {
  switch (link) {
    case WebLinkButton::Link::Steam: return "https://store.steampowered.com/search/?term=Quaysmith";
    case WebLinkButton::Link::GoG: return "https://www.gog.com/games?query=Quaysmith";
    case WebLinkButton::Link::NintendoSwitch: return "https://www.nintendo.com/search/#q=Quaysmith";
    case WebLinkButton::Link::EpicGamesStore: return "https://store.epicgames.com/browse?q=Quaysmith";
    default: return "";
  }
}

}  // namespace

void WebLinkButton::OpenUrl(std::string_view) { Log::Error("Does not work outside webgl"); }

void WebLinkButton::OnSetup(UiMaster&) {
  // The address is looked up once, so changing `link` after setup has no effect. The captured view
  // stays valid because it points at a string literal.
  object().Get<BaseButton>()->onButtonDownChange.Add([address = AddressOf(link)](bool down) {
    if (down) OpenUrl(address);
  });
}

}  // namespace Isleforge::Ui
