#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

/// In world space.
struct Particle {
  float3 position{0};
  float3 velocity{0};
  Quaternion rotation = noRotation;
  float3 spinAxis = Axis::up;
  float spin = 0;
  float size = 1;
  float age = 0;  ///< The share of its life that has passed.
  float lifetime = 1;
  Color color{1};
};

struct ParticleCollision {
  const SceneObject* object;
  float3 intersection;
  float3 velocity;  ///< Just before the blow.
};

/// Where particles start, in the emitter's space. Each sets off away from the middle.
struct ParticleShape {
  enum class Kind {
    Box,     ///< Within a box of side 1.
    Sphere,  ///< On a sphere of diameter 1.
    Ring,    ///< Evenly round a level circle of diameter 1.
  };

  Kind kind = Kind::Sphere;
  float3 position{0};
  float3 rotation{0};  ///< Euler angles.
  float3 scale{1};
};

/// How particles are born and how they move. Each draws its own value from every span.
struct ParticleSettings {
  struct Span {
    float min, max;
  };

  enum class Facing {
    Tumbling,
    AlongVelocity,  ///< The model's z axis, which speed also stretches.
    Level,
  };

  int burstCount = 10;
  float burstCountPerArea = 0;  ///< More for each square unit of the shape's surface, taken as a box.
  int maxParticles = 256;

  Span lifetime{1, 1};
  Span size{0.1f, 0.1f};
  Span speed{0, 0};
  Span lift{0, 0};  ///< Added to the speed, straight up.
  Span spin{0, 0};  ///< Degrees a second.
  float gravity = 0;
  float drag = 0;  ///< The speed falls by e to the power of this every second.
  Facing facing = Facing::Tumbling;

  // The shares of its life in which a particle grows from nothing, and shrinks to nothing.
  float growing = 0.1f;
  float shrinking = 0.4f;

  uint32_t collisionMask = 0;  ///< The layers that it bounces off.
  float bounce = 0.4f;
  /// The trigger is everything below this height. A particle that enters it ends there.
  std::optional<float> triggerBelow;
};

}  // namespace Engine
