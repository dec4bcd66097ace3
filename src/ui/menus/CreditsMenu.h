#pragma once

#include "engine/canvas/text/Text.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

class BetterScrollRect;

/// The credits: a list over the dark that drifts down and up again by itself, and waits while the player scrolls it.
class CreditsMenu : public Component, public UiMaster::IUiSetup, public IOnScenePostProcess {
 public:
  struct AutoScroll {
    void OnOpen();
    void ResetTimer(float seconds);
    void ChangeDirection();

    bool isActive = false;
    bool speedIsSet = false;
    float speed = 0;           ///< Of the scroll range, each second.
    double time = 0;           ///< It rests until this unscaled time.
    float targetPosition = 0;  ///< 0 is the bottom, 1 the top.
    float direction = -1;
  };

  void Open();
  void Close();
  void Toggle() { openState.targetBool() ? Close() : Open(); }
  /// Notes the screen's size; true if it was another.
  bool MaybeUpdateScreenSize();
  void MaybeAdaptAutoScrollSpeed();

  void OnScenePostProcess(bool isBuild, TargetPlatform platform) override;
  void OnSetup(UiMaster& uiMaster) override;
  void OnFrame() override;

  UpdateState openState;
  BetterScrollRect* scrollRect = nullptr;
  /// The patterns for the lines of the three lists. They are gone once the scene has been processed.
  Text* vantorHouseText = nullptr;
  Text* specialThanksText = nullptr;
  Text* firstNamesText = nullptr;
  AutoScroll autoScroll;
  MenuMusic* menuMusic = nullptr;

 private:
  void Hide();
  void Controls();
  void ResumeLater();
  void Drift();
  void ScrollBy(float amount);

  UiMaster* master = nullptr;
  int openingFrame = 0;  ///< The one after the frame in which it opened.
  int2 oldScreenSize{0};
};

}  // namespace Isleforge::Ui
