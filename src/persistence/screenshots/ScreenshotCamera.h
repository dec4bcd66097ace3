#pragma once

#include <filesystem>

#include "engine/codecs/Image.h"
#include "engine/render/Camera.h"
#include "world/Isleforge.h"

namespace Engine {
class RectTransform;
}

namespace Isleforge {

/// Takes pictures of a part of the player's view, at a size of their own.
class ScreenshotCamera : public Component {
 public:
  /// A camera looks at the middle of the screen, so the least view round that middle which holds the frame is drawn,
  /// and the picture cut from it. Rectangles are pixels of the small target.
  struct Plan {
    /// `frame` is in screen pixels and not empty. Where targets may not be large enough, `picture` comes out smaller
    /// than `pictureSize`.
    Plan(const Rect& frame, int2 pictureSize, int2 screenSize, int maxTargetSide);

    float viewHeight;  ///< In screen pixels.
    int2 targetSize;
    int supersampling;  ///< How much larger the big target is.
    PixelRect view;
    PixelRect picture;
  };

  void OnStart();

  /// What is seen within `rt`; without one, the game view at the screen's size. An empty frame logs an error and gives
  /// an empty image.
  Image Capture(const RectTransform* rt, int2 size, int2 screenSize, const Camera& refCamera,
                const Camera& refSkyboxCam);
  /// True if it was written. Only ".png" and ".jpg" are; a failure to write is logged.
  bool SaveImageToPath(const Image& image, const std::filesystem::path& path) const;

  WorldMaster* master = nullptr;
  Camera* cam = nullptr;
  Camera* skyboxCam = nullptr;
  Material vignetteMaterial{"post/Vignette"};
  Texture vignetteTexture = MakeVignette();
  Material flipVertically{"Copy"};

 private:
  static Texture MakeVignette();
  void Draw(const Plan& plan, const RenderTarget& small);
  Image Read(const RenderTarget& small, PixelRect picture, int2 size) const;
};

/// Marks the cameras and frames from which pictures for a shop's page are taken by hand. Nothing reads these two.
class StoreAssetExporter : public Component {
 public:
  Camera* cam = nullptr;
  RectTransform* canvas = nullptr;
};

class StoreAssetFrame : public Component {
 public:
  enum class Format { Png, Jpg, Tga };
  enum class Folder { StoreAssets, Assets };

  Format format = Format::Png;
  Folder folder = Folder::StoreAssets;
};

}  // namespace Isleforge
