#pragma once

#include "engine/render/RenderDevice.h"

namespace Engine {

class GlDevice : public RenderDevice {};

}  // namespace Engine
