#pragma once

#include "engine/canvas/Graphic.h"
#include "ui/UiMaster.h"

namespace Isleforge::Ui {

/// An icon that spins while files are being written. A quick write is over before it shows.
class SavingIndicator : public Component, public UiMaster::IUiSetup {
 public:
  void OnSetup(UiMaster& master) override;
  void OnFrame() override;

  SceneObject* anchor = nullptr;
  Graphic* graphic = nullptr;  ///< On a child.

 private:
  float alpha = -1;  ///< Runs past both ends of 0 to 1, which delays the fades.
  bool on = false;
};

}  // namespace Isleforge::Ui
