#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"
#include "ui/UiMaster.h"
#include "ui/UpdateState.h"

namespace Isleforge::Ui {

/// The loading screen: the logo's letters light up one after another to a wandering tone, turn pale and fade away.
class LoadingUi : public CanvasElement, public UiMaster::IUiSetup, public IOnScenePostProcess {
 public:
  enum class State { Loading, LoadingDone, Done, Gone, ReallyGone };

  /// What a channel of a letter's colour is while it is on, and off.
  static constexpr float lit = 0.55f, dark = 0.15f;

  /// Does nothing while it is open.
  void StartLoading();
  /// It closes when its animation allows.
  void StopLoading();
  void StopLoadingNow();
  bool isLoading() const { return state < State::ReallyGone; }

  void OnScenePostProcess(bool isBuild, TargetPlatform platform) override;
  void OnSetup(UiMaster& master) override;
  void OnFrame() override;

  UpdateState openState{1};
  RectTransform* logoContainer = nullptr;  ///< All its children but the first and the last are letters; at least two.
  AudioSource* audioSource = nullptr;
  AudioSource* audioJuiceSource = nullptr;
  State state = State::Loading;

 private:
  struct Letter {
    Graphic* image;
    Color targetColor;
  };

  void DarkenLetters();
  void Step();
  void LightNextLetter();
  void Relight(Color& color);
  void Settle();
  void Leave();
  void PlayTone(float pitchScale, float pan);
  void FitLogo();

  std::vector<Letter> letters;
  int counter = 0;
  float timer = 0;  ///< A step is due whenever it passes 1.
  bool first = true;
  int pitcher = 0;  ///< The tone's height, in steps.
  float minWidth = 0;
};

}  // namespace Isleforge::Ui
