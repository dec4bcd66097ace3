/*
 * Renders small scenes of one quad through a device that only records its draw calls, then checks
 * which meshes were drawn and in what order. A test places meshes with `Show`, runs one frame with
 * `DrawFrame` and reads back distances that double as names. The camera tests go further and
 * compare projections, rays and render order on the camera itself. The fixture's members are built
 * in declaration order, and that order matters: the machine needs its recording device before the
 * engine starts on it.
 */
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/null/NullDevice.h"
#include "support/TestEngine.h"

namespace Isleforge {
namespace {

using testing::ElementsAre;

/// Notes how far ahead each drawn mesh stands, which names it in these tests.
class RecordingDevice : public NullDevice {
 public:
  std::vector<float> distances;
  std::vector<std::string> shaders;

 protected:
  void Submit(const DrawCall& call) override {
    // Column 3 of the matrix is the translation. These scenes leave the camera where it was added,
    // looking along +z, so world z is the distance ahead.
    distances.push_back(call.objectToWorld[3].z);
    shaders.push_back(call.shader->name());
  }
};

class Rendering : public testing::Test {
 protected:
  Rendering() {
    MakeUnitQuad(quad);
    engine.runtime.drawing = true;
  }

  // Runs as the initializer of `device`, after `machine` exists and before `engine` is built. The
  // cast holds because the line above has just put that type there.
  RecordingDevice& Record() {
    machine.device = std::make_unique<RecordingDevice>();
    return static_cast<RecordingDevice&>(*machine.device);
  }

  SceneObject& Show(float3 position, const Material& material, int layer = 0) {
    SceneObject& object = engine.top.AddChild();
    object.SetLocalPosition(position);
    object.layer = layer;
    // The object gets pointers to the fixture's quad and material, which are declared before the
    // engine and so outlive it.
    ShowMesh(object, &quad, &material);
    return object;
  }

  std::vector<float> DrawFrame() {
    // Only the distances start afresh; `shaders` keeps growing from frame to frame.
    device.distances.clear();
    engine.Frames(1);
    return device.distances;
  }

  Mesh quad;
  Material solid{"world/Building"}, clear{"world/Foam"};
  TestMachine machine;
  RecordingDevice& device = Record();
  TestEngine engine{machine};
  Camera& camera = engine.top.AddChild().Add<Camera>();
};

TEST_F(Rendering, DrawsSolidMeshesNearestFirstAndThenClearOnesFarthestFirst) {
  for (const float z : {3, 8}) Show({0, 0, z}, clear);
  // Both groups are added in the opposite of their expected order, and the clear one first, so the
  // result can't come from the order of creation.
  for (const float z : {9, 4}) Show({0, 0, z}, solid);
  EXPECT_THAT(DrawFrame(), ElementsAre(4, 9, 8, 3));
}

TEST_F(Rendering, LeavesOutWhatIsOutOfViewOnAnotherLayerOrSwitchedOff) {
  Show({0, 0, 2}, solid).SetActive(false);
  Show({0, 0, 3}, solid).Destroy();
  Show({0, 0, -4}, solid);
  // It is ten times as far to the side as ahead.
  Show({50, 0, 5}, solid);
  Show({0, 0, 6}, solid, 3);
  Show({0, 0, 7}, solid);
  // Mask 1 has only bit 0 set. Layer 3 would need bit 3, which is 8.
  camera.cullingMask = 1;
  EXPECT_THAT(DrawFrame(), ElementsAre(7));
}

TEST_F(Rendering, AReplacementShaderDrawsOnlyTheMeshesWithItsTag) {
  Show({0, 0, 3}, clear);
  Show({0, 0, 4}, solid);
  // The device must then see the replacement's name, not that of the mesh's own material.
  camera.SetReplacementShader(&Shader::Named("bake/Shadow"), "Shadow");
  EXPECT_THAT(DrawFrame(), ElementsAre(4));
  EXPECT_THAT(device.shaders, ElementsAre("bake/Shadow"));
}

TEST_F(Rendering, ASubmittedMeshLastsOneFrameEvenIfThatIsNotDrawn) {
  Renderer& renderer = engine.runtime.Service<Renderer>();
  renderer.DrawMesh(quad, Trs({0, 0, 5}, noRotation, float3(1)), solid);
  EXPECT_THAT(DrawFrame(), ElementsAre(5));

  renderer.DrawMesh(quad, Trs({0, 0, 6}, noRotation, float3(1)), solid);
  // The frame without drawing still has to use up the mesh at 6, or it would appear once drawing
  // is on again.
  engine.runtime.drawing = false;
  EXPECT_THAT(DrawFrame(), ElementsAre());
  engine.runtime.drawing = true;
  EXPECT_THAT(DrawFrame(), ElementsAre());
}

TEST_F(Rendering, CamerasWithATargetComeBeforeTheScreen) {
  const RenderTarget target({.size = {8, 8}});
  Camera& baker = engine.top.AddChild().Add<Camera>();
  baker.target = &target;
  // Even a depth of 10 must not move it behind the screen's camera.
  baker.depth = 10;
  std::string order;
  // The camera switches itself off in its first frame, so the second frame adds only "screen ".
  baker.onPostRender.Add([&] { order += "target ", baker.SetEnabled(false); });
  camera.onPostRender.Add([&] { order += "screen "; });
  engine.Frames(2);
  EXPECT_EQ(order, "target screen screen ");
}

TEST_F(Rendering, ScreenPointsRaysAndTheProjectionAgree) {
  camera.object().SetPosition({3, 4, -5});
  camera.object().SetRotation(Euler(30, 40, 0));
  const SceneObject& eye = camera.object();
  // 10 ahead, 2 right and 1 up, so on screen it lies right of and above the center (640, 360), at
  // depth 10.
  const float3 point = eye.position() + eye.forward() * 10.f + eye.right() * 2.f + eye.up();

  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const float3 onScreen = camera.WorldToScreenPoint(point);
    EXPECT_GT(onScreen.x, 640);
    EXPECT_GT(onScreen.y, 360);
    EXPECT_NEAR(onScreen.z, 10, 1e-4);

    const float4 clip = camera.viewToClip() * camera.worldToView() * float4(point, 1);
    // Dividing by w gives -1 to 1; adding 1 and scaling by half the screen gives pixels.
    EXPECT_LT(glm::distance((float2(clip) / clip.w + 1.f) * float2(640, 360), float2(onScreen)), 0.01f);
    const Ray ray = camera.ScreenPointToRay(float2(onScreen));
    // Going along the ray as far as the point is from its origin must arrive at the point.
    EXPECT_LT(glm::distance(ray.GetPoint(glm::distance(ray.origin, point)), point), 1e-4f);
  }
}

TEST_F(Rendering, AMissingShaderIsNamedInItsError) {
  EXPECT_THAT([] { Shader::Named("Nowhere").queue(); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace Isleforge
