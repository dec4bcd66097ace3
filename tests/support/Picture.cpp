/*
 * Draws a single frame on demand and writes images out as PNG without alpha.
 */
#include "support/Picture.h"

#include <fstream>

#include "engine/render/Renderer.h"

namespace Isleforge {

Image TakePicture(TestEngine& engine) {
  Renderer& renderer = engine.runtime.Service<Renderer>();
  const bool wasDrawing = std::exchange(engine.runtime.drawing, true);
  engine.Frames(1);
  engine.runtime.drawing = wasDrawing;
  return renderer.ReadImage(nullptr);
}

void SavePicture(const Image& picture, const std::filesystem::path& path) {
  const Bytes png = EncodePng(picture, Alpha::Drop);
  std::ofstream file(path, std::ios::binary);
  // The flush hands the buffered bytes over now, so that a failed write is noticed before the
  // stream closes.
  if (!file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).flush()) {
    throw std::runtime_error("Cannot write " + path.string());
  }
}

}  // namespace Isleforge
