#pragma once

#include "engine/render/Texture.h"
#include "persistence/SaveCamera.h"
#include "persistence/SaveData.h"

namespace Isleforge {

/// A single pixel of open sea.
Texture BlankThumbnail();

/// The picture in a town's record, halved until it is no wider than `maxWidth`; blank if it is missing or damaged.
Texture DecodeThumbnail(const SaveData& town, int maxWidth = SaveCamera::saveTexSize);

}  // namespace Isleforge
