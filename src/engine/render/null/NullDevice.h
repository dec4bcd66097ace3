#pragma once

#include "engine/render/RenderDevice.h"

namespace Engine {

class NullDevice : public RenderDevice {};

}  // namespace Engine
