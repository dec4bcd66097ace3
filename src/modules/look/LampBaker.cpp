#include "modules/look/LampBaker.h"

#include "modules/look/ShadowBaker.h"

namespace Isleforge {

void LampBaker::OnCreate() {
  // The shader places the light itself; the camera only has to let every mesh through.
  constexpr float everywhere = 1e6f;
  cam.orthographicSize = cam.farClipPlane = everywhere;
  cam.nearClipPlane = -everywhere;
  cam.target = &pools;
  cam.SetReplacementShader(&Shader::Named("bake/Lamplight"), "Lights");
  ShaderGlobals().SetTexture("_LamplightTex", &pools);

  sun.cam->onPostRender.Add([this] {
    if (sun.target.y == 0) cam.Render();
  });
}

}  // namespace Isleforge
