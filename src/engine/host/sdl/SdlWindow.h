#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

/// A window with a current OpenGL ES 3.0 context. Throws, with one clear line, if the machine cannot give one.
class SdlWindow {
 public:
  enum class Kind {
    OnScreen,   ///< Resizable, at the display's full density.
    OffScreen,  ///< Needs no display, and keeps its first size.
  };

  SdlWindow(const std::string& title, int2 size, Kind kind);

  SDL_Window* handle() const { return window.get(); }

 private:
  std::shared_ptr<void> library;
  std::shared_ptr<SDL_Window> window;
  std::shared_ptr<void> context;
};

}  // namespace Engine
