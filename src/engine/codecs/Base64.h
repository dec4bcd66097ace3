#pragma once

#include <string>

#include "engine/codecs/Bytes.h"

namespace Engine {

/// The standard alphabet, padded.
std::string EncodeBase64(ByteView data);
/// Passes over white space; throws `FormatError`.
Bytes DecodeBase64(std::string_view text);

}  // namespace Engine
