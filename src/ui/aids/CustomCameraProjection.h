#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "world/Isleforge.h"

namespace Isleforge::Ui {

/// Holds the camera on its object to the projection that it starts with, for developers.
class CustomCameraProjection : public Component {
 public:
  void OnFirstFrame() override {
    cam = object().Get<Camera>();
    originalProjection = cam->viewToClip();
  }
  void OnFrame() override { cam->fixedProjection = originalProjection; }

 private:
  float4x4 originalProjection{1};
  Camera* cam = nullptr;
};

}  // namespace Isleforge::Ui
