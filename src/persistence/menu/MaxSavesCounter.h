#pragma once

#include "engine/locale/Localizer.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// Says how many of the save slots are taken. It stays hidden while the number of towns has no limit.
class MaxSavesCounter : public Component {
 public:
  void UpdateCountText(const std::string& current, const std::string& max) {
    for (Localizer* text : {topText, childText}) {
      text->SetParam("STRING", current + "/" + max);
      text->SetTerm("Menu/SaveMenuSlotsUsed");
    }
  }

  Localizer* topText = nullptr;
  Localizer* childText = nullptr;
};

}  // namespace Isleforge::Ui
