#pragma once

#include <map>
#include <optional>
#include <random>

#include "support/TestGame.h"

namespace Isleforge {

/// Plays the whole game at random through the scripted host, with every kind of hand, on a machine whose window, speed
/// and storage keep changing. It knows no menu: it presses whatever the pointer can reach. A seed always plays the same
/// game. Whatever it finds wrong, it throws.
class Monkey {
 public:
  struct Tally {
    int inputs = 0;  ///< Events given to the host.
    int frames = 0;
    int edits = 0;
    int loads = 0;
    int starts = 0;
    int counterResets = 0;                ///< The solver's.
    std::map<std::string, int> presses;   ///< By the names of a control's parent and of itself.
    std::map<std::string, int> gestures;  ///< By what the hands did.
  };

  explicit Monkey(uint32_t seed);

  /// Goes on for at least that many more inputs. Every so often, and at the end, it lets go of everything and checks
  /// that the town is sound, that the stored towns can be read and that the game still answers.
  void Play(int inputs);
  /// Quits and starts again, and checks that the town came back.
  void Restart();

  WorldMaster& world() { return game->world; }

  TestMachine machine;
  Tally tally;
  bool restarts = true;  ///< While false one game runs on and on, even past its Quit button.

 private:
  using Gesture = void (Monkey::*)();

  // The game's life and the checks (Monkey.cpp).
  void Start();
  void ScrambleSettings();
  void Step();
  void Wait(double seconds);
  void WaitUntil(FunctionRef<bool()> reached, std::string_view otherwise);
  void CheckLog();
  void Rest();
  void LetGo();
  void CloseMenus();
  void CheckFiles();
  void TidyFiles();
  void CheckAnswers();

  // Chance and the hands (MonkeyGestures.cpp).
  int Below(int count) { return static_cast<int>(random() % count); }
  bool OneIn(int count) { return Below(count) == 0; }
  float Between(float low, float high);
  float2 PointIn(const Rect& area);
  float2 AnyPoint();
  float2 TownPoint();
  double HoldSeconds();
  /// Runs a frame too, unless it is in a hurry and gives the host several events at once.
  void Send(HostEvent::Any event);
  /// Presses and releases; now and then something else happens in between.
  void Hold(HostEvent::Any down, HostEvent::Any up, double seconds);
  void Stroke(float2 from, float2 to, double seconds);
  void PlugIn();

  void MakeGesture();
  void ClickTown();
  void BuildAWhile();
  void PressControl();
  void Browse();
  void Drag();
  void TurnWheel();
  void Pinch();
  void PressKey();
  void Type();
  void PressGamepad();
  void PushStick();
  void BuildByGamepad();
  void Rewind();
  void StrayEvent();
  void Resize();
  void FillClipboard();
  void UpsetStorage();
  void ChangeSpeed();
  void Pause();

  std::mt19937 random;
  std::optional<TestGame> game;
  bool hurried = false;
  bool storageUpset = false;  ///< Since the last rest.
  int gamepadId = 0;
  int lastActionId = 0;
  int lastCounter = 0;
  bool wasLoading = false;
};

}  // namespace Isleforge
