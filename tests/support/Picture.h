#pragma once

#include <filesystem>

#include "engine/codecs/Image.h"
#include "support/TestEngine.h"

namespace Isleforge {

/// Runs one frame that is drawn, and gives what the screen then shows. Wants `Graphics::Gl`.
Image TakePicture(TestEngine& engine);

/// Writes a PNG file on the real disk; throws if it cannot.
void SavePicture(const Image& picture, const std::filesystem::path& path);

}  // namespace Isleforge
