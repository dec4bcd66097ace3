/*
 * Keeps butterflies paired with flowers and reuses the spare ones. Flowers sign in and out through
 * AddLanding and RemoveLanding, which adjust how many butterflies are active; OnUpdate moves
 * those. The meshes, both parent objects, srcButterfly and master must be set before flowers sign
 * in.
 */
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Engine {
class Mesh;
}

namespace Isleforge::Life {

class Butterfly;
class ButterflyLanding;

/// The butterflies, about one to every twenty flowers. They flutter round their flower and now and then settle on it.
class ButterflyFlock : public Component {
 public:
  // Stopping is the descent to the flower; it ends in Stopped, and a chance take-off leads back to
  // Flying.
  enum class State : uint8_t { Flying, Stopping, Stopped };

  static constexpr int absoluteMaxButterflyCount = 16;

  void OnReset();
  void OnUpdate();

  void AddLanding(ButterflyLanding& landing);
  void RemoveLanding(ButterflyLanding& landing);
  static void SetLanding(Butterfly& butterfly, ButterflyLanding* landing);
  static void SetButterfly(ButterflyLanding& landing, Butterfly* butterfly);

  WorldMaster* master = nullptr;
  std::function<Butterfly&(SceneObject& parent)> srcButterfly;
  Mesh* flapMesh = nullptr;
  Mesh* sitMesh = nullptr;
  Mesh* sitFlapMesh = nullptr;
  SceneObject* activeButterflies = nullptr;
  SceneObject* disabledButterflies = nullptr;
  // Flowers signed in, taken or not; the wanted number of butterflies follows from it.
  int landingCount = 0;

 private:
  Butterfly& TakeButterfly();

  void Step(Butterfly& butterfly);
  void Rest(Butterfly& butterfly) const;
  void ClaimFlower(Butterfly& butterfly) const;
  void SitDown(Butterfly& butterfly, float3 seat) const;
  void Flutter(Butterfly& butterfly, float3 toAim) const;
  void ChangeItsMind(Butterfly& butterfly) const;
};

}  // namespace Isleforge::Life
