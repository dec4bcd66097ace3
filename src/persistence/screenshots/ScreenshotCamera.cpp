/*
 * Draws the player's view again at the size of the picture and cuts out the part within a screen
 * rectangle. `Capture` works out a `Plan`, gives its own two cameras the player's pose, and lets
 * `Draw` render them into a large target and reduce that to a small one. `Read` then takes the
 * picture's pixels from the small target, and `SaveImageToPath` encodes them by the file's
 * extension. The plan's rectangles count in pixels of the small target, so anything that touches
 * the large one must multiply by `supersampling`.
 */
#include "persistence/screenshots/ScreenshotCamera.h"

#include <bit>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "ui/GameViewRect.h"
#include "ui/UiMaster.h"
#include "world/ShaderIds.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

constexpr int supersampleBelow = 4096;
constexpr int jpgQuality = 98;

int2 Rounded(float2 v) { return {RoundToInt(v.x), RoundToInt(v.y)}; }

// 1080 and 1920 both give 2048, and a power of two stays as it is.
int PowerOfTwoFor(int pixels) { return static_cast<int>(std::bit_ceil<unsigned>(pixels)); }

}  // namespace

ScreenshotCamera::Plan::Plan(const Rect& frame, int2 pictureSize, int2 screenSize, int maxTargetSide) {
  // Take a screen of 1920x1080, a frame of 800x450 centred at (800, 540) and a picture of
  // 1920x1080. The frame lies 160 pixels left of the middle, so the symmetric view round the
  // middle is 800 + 2 * 160 = 1120 wide and 450 high.
  const float2 offCenter = frame.center() - float2(screenSize) / 2.f;
  const float2 symmetric = frame.size() + 2.f * glm::abs(offCenter);
  viewHeight = symmetric.y;

  // Rounded down to a power of two, so that rounding the view up to one below cannot exceed what
  // the device allows.
  const int limit = static_cast<int>(std::bit_floor<unsigned>(maxTargetSide));
  // In the example the view needs 1120 / 800 * 1920 = 2688 by 1080 pixels. With a limit of 4096
  // nothing shrinks, and the target becomes 4096x2048 with the view at (704, 484).
  const float2 wanted = symmetric / frame.size() * float2(pictureSize);
  const float shrink = std::min(1.f, limit / std::max(wanted.x, wanted.y));
  view.size = glm::clamp(Rounded(wanted * shrink), 1, limit);
  targetSize = {PowerOfTwoFor(view.size.x), PowerOfTwoFor(view.size.y)};
  view.min = (targetSize - view.size) / 2;
  // Both values are powers of two, so a side below the limit is at most half of it and can be
  // doubled.
  supersampling = std::max(targetSize.x, targetSize.y) < std::min(supersampleBelow, limit) ? 2 : 1;

  // The frame touches the view's edge, and rounding must not push the picture over it.
  picture.size = glm::clamp(Rounded(float2(pictureSize) * shrink), int2(1), view.size);
  // One scale serves both axes, which relies on the frame having the picture's proportions. The
  // example gives 1088 - 160 * 2.4 = 704, exactly the view's left edge.
  const float2 corner = float2(targetSize - picture.size) / 2.f + offCenter * (picture.size.x / frame.width());
  picture.min = glm::clamp(Rounded(corner), view.min, view.min + view.size - picture.size);
}

void ScreenshotCamera::OnStart() { flipVertically.SetKeyword("FLIP", false); }

Image ScreenshotCamera::Capture(const RectTransform* rt, int2 size, int2 screenSize, const Camera& refCamera,
                                const Camera& refSkyboxCam) {
  // Without a rectangle `size` is ignored, and the picture takes the screen's size.
  if (!rt) return Capture(master->uiMaster->gameViewRect->sliding, screenSize, screenSize, refCamera, refSkyboxCam);
  const Rect frame = rt->worldRect();
  // Written as a negated test so that a NaN size is refused too.
  if (!(frame.width() > 0 && frame.height() > 0) || std::min(size.x, size.y) < 1) {
    Log::Error("The screenshot frame is empty");
    return {};
  }

  const int limit = runtime().device.maxTargetSide;
  const Plan plan(frame, size, screenSize, limit);
  Log::Info("{} {} {}", plan.viewHeight, screenSize.y, plan.supersampling);
  const auto follow = [&](Camera& own, const Camera& reference) {
    // The sky camera also takes its pose from the world camera, so that the two layers line up.
    // Only the field of view comes from its own reference.
    own.object().SetPosition(refCamera.object().position());
    own.object().SetRotation(refCamera.object().rotation());
    own.fieldOfView = reference.fieldOfView * plan.viewHeight / screenSize.y;
  };
  follow(*cam, refCamera);
  follow(*skyboxCam, refSkyboxCam);
  cam->farClipPlane = refCamera.farClipPlane;

  const float samples = plan.supersampling;
  // Lines grow with the shorter side, so 2048 pixels give a width of 2, and pictures under 1024
  // keep 1.
  const float lineWidth = std::max(1.f, std::min(size.x, size.y) / 1024.f);
  const ScopedGlobalVector lines(ShaderIds::aaLineBoth, {samples, lineWidth, float2(lineWidth * samples)});
  const ScopedGlobalVector noDim(ShaderIds::dim, {0, 1, 0, 0});
  const RenderTarget small({.size = plan.targetSize, .depth = false});
  Draw(plan, small);
  // The result is capped at the limit on each side. A picture that the plan had to shrink is
  // enlarged to that size.
  return Read(small, plan.picture, glm::min(size, limit));
}

void ScreenshotCamera::Draw(const Plan& plan, const RenderTarget& small) {
  // The world camera keeps its depth and smooths its edges in targets of its own.
  const RenderTarget big({.size = plan.targetSize * plan.supersampling, .depth = false});
  // The sky goes first, because the world is drawn over it in the same target.
  for (Camera* camera : {skyboxCam, cam}) {
    camera->target = &big;
    camera->pixelRect = {plan.view.min * plan.supersampling, plan.view.size * plan.supersampling};
    camera->Render();
    // `big` ends with this method, so no camera may keep pointing to it.
    camera->target = nullptr;
  }

  const float2 pictureSize(plan.picture.size);
  // Offset and scale from the whole target to the picture, so that the shade's corners fall on the
  // picture's corners and not on the target's.
  vignetteMaterial.SetVector(ShaderIds::rect,
                             {-float2(plan.picture.min) / pictureSize, float2(plan.targetSize) / pictureSize});
  Renderer& renderer = runtime().Service<Renderer>();
  renderer.Blit(&big, &small, &flipVertically);
  renderer.Blit(&vignetteTexture, &small, &vignetteMaterial);
}

Image ScreenshotCamera::Read(const RenderTarget& small, PixelRect picture, int2 size) const {
  Renderer& renderer = runtime().Service<Renderer>();
  if (picture.size == size) return renderer.ReadImage(&small, picture);
  // Copying the cut first keeps pixels from outside the picture from blending into its edges when
  // it is enlarged.
  Texture drawn(picture.size);
  drawn.SetPixels(renderer.ReadPixels(&small, picture));
  const RenderTarget enlarged({.size = size, .depth = false});
  renderer.Blit(&drawn, &enlarged);
  return renderer.ReadImage(&enlarged);
}

bool ScreenshotCamera::SaveImageToPath(const Image& image, const std::filesystem::path& path) const {
  // The comparison is exact, so ".PNG" is refused, and without a log entry.
  const bool png = path.extension() == ".png";
  if (image.empty() || (!png && path.extension() != ".jpg")) return false;
  try {
    // The sky fills the picture, so it is opaque: the alpha that the passes leave behind is no transparency.
    runtime().files.Write(path, png ? EncodePng(image, Alpha::Drop) : EncodeJpeg(image, jpgQuality));
    return true;
  } catch (const FileError& failure) {
    Log::Error("Could not save the screenshot: {}", failure.what());
    return false;
  }
}

/// White in the middle, and a cool shade in the corners.
Texture ScreenshotCamera::MakeVignette() {
  constexpr int side = 128;
  constexpr Color cornerShade = Rgb(0xD6DEE6);
  Texture texture{int2(side)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Measured from the texel's centre: near 0 in the middle, about 1 halfway along an edge and
      // 1.4 in a corner, where the shade is almost full.
      const float distance = glm::length((float2(x, y) + 0.5f) / float(side) * 2.f - 1.f);
      texture.SetPixel(x, y, ToColor32(Lerp(Color(1), cornerShade, glm::smoothstep(0.6f, 1.5f, distance))));
    }
  }
  return texture;
}

}  // namespace Isleforge
