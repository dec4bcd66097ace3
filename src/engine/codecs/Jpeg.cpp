/*
 * Converts images to and from JPEG with TurboJPEG, asking for bottom-up rows both ways to match
 * the row order of Image. Transparency is lost, since JPEG has no alpha. The codec handle is freed
 * however a function is left; a failed encoding throws, while a failed decoding gives nothing.
 */
#include <turbojpeg.h>

#include <memory>

#include "engine/codecs/Image.h"

namespace Engine {
namespace {

using Codec = std::unique_ptr<void, decltype(&tjDestroy)>;

}  // namespace

Bytes EncodeJpeg(const Image& image, int quality) {
  if (image.empty()) throw FormatError("An empty image cannot be encoded");
  const Codec codec(tjInitCompress(), tjDestroy);
  // The library is told not to reallocate the buffer, so it starts at the largest size these
  // dimensions can need; the call then sets `size` to the bytes used.
  unsigned long size = tjBufSize(image.width, image.height, TJSAMP_420);
  Bytes file(size);
  uint8_t* out = file.data();
  if (tjCompress2(codec.get(), image.data(), image.width, 0, image.height, TJPF_RGBA, &out, &size, TJSAMP_420, quality,
                  TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC) != 0) {
    throw FormatError(tjGetErrorStr2(codec.get()));
  }
  file.resize(size);
  file.shrink_to_fit();
  return file;
}

std::optional<Image> DecodeJpeg(ByteView file, int maxSide) {
  const Codec codec(tjInitDecompress(), tjDestroy);
  int width = 0, height = 0, subsampling = 0, colorSpace = 0;
  if (tjDecompressHeader3(codec.get(), file.data(), file.size(), &width, &height, &subsampling, &colorSpace) != 0) {
    return std::nullopt;
  }
  if (std::min(width, height) < 1 || std::max(width, height) > maxSide) return std::nullopt;
  Image image(width, height);
  // A progressive file with thousands of scans would take minutes.
  if (tjDecompress2(codec.get(), file.data(), file.size(), image.data(), width, 0, height, TJPF_RGBA,
                    TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING) != 0) {
    return std::nullopt;
  }
  return image;
}

}  // namespace Engine
