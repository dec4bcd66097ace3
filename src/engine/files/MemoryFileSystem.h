#pragma once

#include "engine/files/FileSystem.h"

namespace Engine {

class MemoryFileSystem : public FileSystem {};

}  // namespace Engine
