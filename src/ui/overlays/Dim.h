#pragma once

#include "engine/canvas/CanvasElement.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

/// The overlay between the town and the full-screen menus: clear, a haze that also slows the game, or dark.
class Dim : public CanvasElement, public UiMaster::IUiSetup {
 public:
  enum class State { Clear, Dim, Dark };

  void SetState(State state);
  /// It is heading for dark, and does not yet cover the town.
  bool awaitingDarkDim() const;
  /// The group fades out as the dim covers it, and lets the pointer through meanwhile.
  void HideUnder(CanvasGroup& group);

  void OnSetup(UiMaster& master) override;

  UpdateState alphaState{1};  ///< How much it covers.
  UpdateState dimOrDark{1};   ///< 0 is `dimColor`, 1 `darkColor`.
  UpdateState blurState{0};
  Color dimColor{0, 0, 0, 1};
  Color darkColor{0, 0, 0, 1};
};

}  // namespace Isleforge::Ui
