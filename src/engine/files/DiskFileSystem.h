#pragma once

#include "engine/files/FileSystem.h"

namespace Engine {

class DiskFileSystem : public FileSystem {};

}  // namespace Engine
