#pragma once

#include "engine/host/InputQueue.h"

union SDL_Event;

namespace Engine {

/// Passes an SDL event on in the engine's terms, opening and closing gamepads as they come and go.
/// `pixels` is the size of the picture and `points` that of the window, in which SDL gives the mouse's position.
void TranslateSdlEvent(const SDL_Event& event, float2 pixels, float2 points, InputQueue& queue);

}  // namespace Engine
