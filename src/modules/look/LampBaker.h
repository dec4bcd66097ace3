#pragma once

#include "engine/render/Camera.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// Draws the pools of light round lamps and lit windows, in the tiles that the ambient occlusion is laid out in. It
/// does so at night, whenever the shadows have been drawn: they follow every change of the town.
class LampBaker : public Component {
 public:
  LampBaker(ShadowBaker& sun, Camera& cam) : sun(sun), cam(cam) {}

  void OnCreate() override;

 private:
  ShadowBaker& sun;
  Camera& cam;
  RenderTarget pools{{.size = int2(1024), .format = TextureFormat::R8, .depth = false}};
};

}  // namespace Isleforge
