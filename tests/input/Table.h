/*
 * Sets up a complete game with a small tower, a resting camera and simulated hands, for the input
 * tests to build on. The helpers turn places on the tower into screen positions through the camera
 * as it stands, so they have to be called again after the view changes.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "input/HoverData.h"
#include "input/MasterClicker.h"
#include "input/OrbitalCamera.h"
#include "support/Hands.h"
#include "support/TownEditor.h"

namespace Isleforge {

/// The game with one green tower of heights 0 to 2 in view, and a player's hands.
struct Table : testing::Test {
  static constexpr int towerSize = 3;

  Table() {
    // AddColumn takes the height of the top voxel, not a count, hence the minus one.
    editor.AddColumn(tower, towerSize - 1, VoxelType::Green);
    game.Settle();
    camera.zoomTarget = 0.5f;
    Look(0.4f);
  }

  // An error logged at any time during a test fails it, even if its own expectations hold.
  void TearDown() override { EXPECT_EQ(game.log.errors, std::vector<std::string>{}); }

  /// Brings the camera to rest at that pitch.
  void Look(float rotationX) {
    camera.rotationX = rotationX;
    camera.snap = true;
    game.Frames(1);
  }

  float3 At(float height) const { return editor.graph.FindCorner(tower)->object().position() + Axis::up * height; }
  float2 Top() const { return OnScreen(At(towerSize - 0.2f)); }
  float2 Water() const { return OnScreen(At(0) + camera.cam->object().right() * 3.f); }
  int VoxelCount() const { return static_cast<int>(editor.Records().voxels.size()); }

  // The order of these members matters: the editor and the hands need the game, and the references
  // below are bound through objects declared above them.
  TestGame game;
  TownEditor editor{game};
  Hands hands{game};
  int2 tower = editor.origin;
  UiMaster& ui = *game.world.uiMaster;
  OrbitalCamera& camera = *ui.orbitalCamera;
  MasterClicker& clicker = *ui.masterClicker;
  HoverData& hover = *game.world.hoverData;
};

}  // namespace Isleforge
