#pragma once

#include "engine/render/Texture.h"
#include "persistence/SaveData.h"

namespace Isleforge {

/// The picture in a town's record. For a town that has none, or a damaged one, it is a single pixel of open sea.
Texture DecodeThumbnail(const SaveData& town);

}  // namespace Isleforge
