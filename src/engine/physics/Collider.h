#pragma once

#include "engine/physics/ConvexShape.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Lets rays hit its object while it is live. The object's layer is read at each cast.
class Collider : public Component {
 public:
  void OnEnable() override { Invalidate(); }
  void OnDisable() override;
  void OnMoved() override { Invalidate(); }

 protected:
  /// In the object's own space; null for none.
  virtual const ConvexShape* shape() const = 0;
  void Invalidate();

 private:
  friend class Physics;

  float4x4 worldToLocal{1};
  Bounds worldBounds;
  uint64_t lastCast = 0;
  int staleSlot = -1;
  bool indexed = false;
};

class ConvexCollider : public Collider {
 public:
  /// The shape must outlive its use here. Set it again after changing it. Null makes the collider empty.
  void SetShape(const ConvexShape* shape);
  const ConvexShape* shape() const override { return hull; }

 private:
  const ConvexShape* hull = nullptr;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() { SetBox(float3(0), float3(1)); }

  float3 center() const { return box.bounds().center(); }
  float3 size() const { return box.bounds().size(); }
  void SetBox(float3 center, float3 size);

 private:
  const ConvexShape* shape() const override { return &box; }

  ConvexShape box;
};

}  // namespace Engine
