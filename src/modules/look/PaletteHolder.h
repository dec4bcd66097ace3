#pragma once

#include "engine/core/Event.h"
#include "modules/look/Palette.h"

namespace Isleforge {

/// A choice among the palette's colours. The game's own choice is kept by the palette menu: no scene holds one of
/// these.
class PaletteHolder : public Component {
 public:
  void SelectPicker(int i) {
    selectedColorIndex = i;
    onNewColor(i);
  }

  void SelectNextPicker(int delta) {
    SelectPicker(Mod(selectedColorIndex + delta, static_cast<int>(palette->voxelColors.size())));
  }

  WorldMaster* master = nullptr;
  const Palette* palette = nullptr;
  int selectedColorIndex = 0;
  Event<int> onNewColor;
};

}  // namespace Isleforge
