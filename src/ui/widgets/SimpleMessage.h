#pragma once

#include <vector>

#include "engine/canvas/text/Text.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

class CornerImage;

/// A notice that fades in, drifts slowly to the left and fades out. Times are unscaled seconds.
class SimpleMessage : public CanvasElement, public UiMaster::IUiSetup {
 public:
  void ShowMessage(std::string_view message, float time);
  void ShowTerm(std::string_view term, float time) { ShowTerm(term, defaultColor, time); }
  void ShowTerm(std::string_view term, const Color& color, float time);
  /// Fills "{param}" in the terms that are shown from now on.
  void SetParam(const std::string& param, std::string value);
  void SetBackgroundColor(const Color& color);
  /// Fades it out at once.
  void Hide();

  void OnStart(UiMaster& master) override;
  void OnSetup(UiMaster& master) override;
  void OnFrame() override;

  Text* text = nullptr;
  std::vector<CornerImage*> backgrounds;  ///< At least one.
  /// Notices that stand in the same place: showing this one puts them away.
  std::vector<SimpleMessage*> neighbours;
  UpdateState openState;

 private:
  void Show(const Color& color, float time);

  float timer = 0;
  float2 startPos{0};  ///< From its anchors, so that it holds when the screen changes.
  Color defaultColor{1};
};

}  // namespace Isleforge::Ui
