#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Isleforge.h"

namespace Engine {
class Mesh;
class ParticleSystem;
}  // namespace Engine

namespace Isleforge::Props {
struct ChunkRange;
template <class T>
class PropRadiusIterator;
}  // namespace Isleforge::Props

namespace Isleforge::Life {

class Bird;
class BirdLanding;

/// The town's gulls, as many as suit its perches. They sit and fidget, take off when the player clicks near them,
/// circle the town in a loose flock and land again. Birds that are not needed wait in a pool.
class BirdFlock : public Component {
 public:
  enum class State : uint8_t { Boiding, Landing, Stopping, Stopped, Leaving };

  static constexpr int absoluteMaxBirdCount = 32;
  static constexpr float landingNeigbourRadius = 1.1f;

  // The population and its perches (BirdFlock.cpp).

  void OnReset();
  /// Seats one group of new birds; true while more are wanted and there is hope of finding them a perch.
  bool IterateBirdCreation();
  void OnUpdate();

  void UprootRadius(float3 pos, float radius, float speed);
  void UprootBird(Bird& bird, float speed);
  void UprootAllBirds();

  void AddOrRemoveLanding(BirdLanding& landing, bool landingAdded);
  void CalculateOptimalLandings();
  void SetLanding(Bird& bird, BirdLanding* landing);
  void SetBird(BirdLanding& landing, Bird* bird);
  static void SetState(Bird& bird, State state);
  /// The chunks of the props' collider hash that a search for perches visits.
  static Props::ChunkRange GetSearchCoordinates(float3 pos, float radius);
  /// Taken or not; null if none turns up.
  BirdLanding* TryGetRandomLanding() const;

  // What a bird does in one step (BirdSteps.cpp).

  /// The free perch that best lies in a flying bird's way, or null.
  BirdLanding* GetLanding(const Bird& bird) const;
  /// Where it sits on its perch.
  static float3 GetLandingPos(const Bird& bird);

  WorldMaster* master = nullptr;
  Mesh* sitMesh = nullptr;
  Mesh* halfSitMesh = nullptr;
  Mesh* standMesh = nullptr;
  Mesh* landMesh = nullptr;
  Mesh* flapMesh = nullptr;
  Mesh* flyMesh = nullptr;
  Mesh* glideMesh = nullptr;
  ParticleSystem* featherEffect = nullptr;
  std::function<Bird&(SceneObject& parent)> srcBird;
  SceneObject* activeBirds = nullptr;
  SceneObject* disabledBirds = nullptr;

  std::vector<Bird*> birds;  ///< Roughly in order of x: each frame makes one pass of a bubble sort.
  int birdLandingCount = 0;
  uint8_t assignedBirdsCount = 0;  ///< Perches that are taken.
  uint8_t activeBirdsCount = 0;    ///< Live birds that are not leaving.
  uint8_t totalBirdCount = 0;
  uint8_t maxBirdCount = 0;
  uint8_t minBirdCount = 0;
  uint8_t idealBirdCount = 0;
  bool optimalBirdCountDirty = false;
  float3 orbitPos{0};  ///< What the flock circles.
  float3 orbitTarget{0};
  double lastOrbitTime = 0;  ///< When the next target is chosen.

 private:
  PropRadiusIterator<BirdLanding> PerchesNear(float3 pos, float radius) const;
  Bird& TakeBird();
  void SeatNewBird(BirdLanding& landing);
  void Retire(Bird& bird);
  void Vanish(Bird& bird);
  void RecallLeavingBirds();
  void MoveOrbit();
  float3 PickOrbitTarget() const;
  void Draw(Bird& bird) const;

  /// False if the bird has left for good.
  bool Step(int index);
  /// These two are true if the bird has begun to land, which ends its step.
  bool Steer(Bird& bird);
  bool HeadForPerch(Bird& bird, float waited);
  void Flock(int index);
  bool IsGone(const Bird& bird) const;
  void AvoidTown(Bird& bird) const;
  void LookForPerch(Bird& bird);
  void PoseInFlight(Bird& bird) const;
  void Approach(Bird& bird) const;
  void TouchDown(Bird& bird) const;
  void Fidget(Bird& bird);
  void Hop(Bird& bird);
  void ChangePose(Bird& bird) const;
  static void Settle(Bird& bird);

  int fruitlessCreations = 0;
};

}  // namespace Isleforge::Life
