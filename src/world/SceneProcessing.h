#pragma once

#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Isleforge::SceneProcessing {

/// Flags: single platforms, then groups of them.
enum class TargetPlatform {
  Unknown = 0,
  Web = 2,
  Stadia = 4,
  Windows = 32,
  Mac = 64,
  Linux = 128,
  Android = 1024,
  IOs = 2048,
  XBox = 32768,
  Playstation = 65536,
  Switch = 131072,
  OcculusQuest = 1048576,
  Editor = 1073741824,

  PC = Windows | Mac | Linux,
  Mobile = Android | IOs,
  Console = XBox | Playstation | Switch,
  VR = OcculusQuest,
  MobileAndPC = Mobile | PC,
  WebAndMobile = Web | Mobile,
  ClipboardSaves = PC | Mobile,
  HasSideMenu = PC | Mobile | Console,
  All = 2147483647,
};

constexpr bool Overlaps(TargetPlatform a, TargetPlatform b) { return static_cast<int>(a) & static_cast<int>(b); }

/// For components that fit their scene to the target platform, once, before anything in it is active.
class IOnScenePostProcess {
 public:
  virtual void OnScenePostProcess(bool isBuild, TargetPlatform platform) = 0;

 protected:
  ~IOnScenePostProcess() = default;
};

/// Keeps its object only on some platforms.
class PlatformDependent : public Component, public IOnScenePostProcess {
 public:
  enum class Mode { Needs = 1, CantHave = 2 };

  void OnScenePostProcess(bool isBuild, TargetPlatform platform) override;

  Mode mode = Mode::Needs;
  TargetPlatform targetPlatform = TargetPlatform::Unknown;
};

/// Calls every `IOnScenePostProcess` of a scene that has just been built, but none that an earlier one removed.
void PostProcessScene(SceneObject& top, TargetPlatform platform);

}  // namespace Isleforge::SceneProcessing
