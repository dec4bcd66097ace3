#pragma once

#include "engine/canvas/ImmediateGui.h"
#include "platform/debug/DebugMenu.h"

/// Shows how a debug menu is built and driven: Escape opens it, and the arrows and Return walk it. No scene has one.
class ExampleDebugMenu : public Engine::Component {
 public:
  void OnFirstFrame() override;
  void OnFrame() override;

  Engine::GuiSkin skin;
  VantorStudios::VantorSDK::DebugMenu menu{"Test app"};

 private:
  void ReadKeys();

  Engine::ImmediateGui* gui = nullptr;
};
