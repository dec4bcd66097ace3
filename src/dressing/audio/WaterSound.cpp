/*
 * Searches the shore's vertices each frame for the one closest to the camera and moves its object
 * there; without a camera it stays put.
 */
#include "dressing/audio/WaterSound.h"

#include <limits>

#include "dressing/shore/Sandbanker.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "world/WorldMaster.h"

namespace Isleforge::Audio {

void WaterSound::OnFrame() {
  const Camera* camera = runtime().Service<Renderer>().mainCamera();
  if (!camera) return;

  const float3 eye = camera->object().position();
  const std::vector<float3>& shore = master->sandbanker->verts;
  float3 nearest(0);
  float least = std::numeric_limits<float>::infinity();
  // Squared distances are enough to compare. Of equally near points the one latest in the list
  // wins.
  for (auto point = shore.rbegin(); point != shore.rend(); ++point) {
    const float distance = SqrLength(*point - eye);
    if (distance >= least) continue;
    least = distance;
    nearest = *point;
  }
  object().SetPosition(nearest);
}

}  // namespace Isleforge::Audio
