/*
 * Starts SDL, opens a window and makes an OpenGL ES context for it, in that order. Each of the
 * three goes into its own owner as soon as it exists, so a throw halfway undoes what was done so
 * far. The members are declared in the same order, and their destruction in reverse takes the
 * context down first and SDL last.
 */
#include "engine/host/sdl/SdlWindow.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr int2 smallestSize{320, 240};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void SetHints(SdlWindow::Kind kind) {
  // This and the next hint stop SDL from inventing mouse events for fingers and fingers for the
  // mouse, which `RawInput` promises to keep apart.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Otherwise SDL asks the X11 window manager to suspend compositing for this window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (kind == SdlWindow::Kind::OnScreen) return;

  // The override priority wins even over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // An unseen window gains no focus, and without focus SDL would hold back gamepad events.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int2 size, Kind kind) {
  SetHints(kind);
  // Set before `SDL_Init`, so that a failed start is also cleaned up. `this` merely fills the
  // pointer's place; the deleter ignores it.
  library.reset(this, [](void*) { SDL_Quit(); });
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

  // SDL falls back to drawing where nobody can see it. That is right only when it was asked for.
  const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  if (unseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw std::runtime_error("There is no display to open a window on");

  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* opened =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!opened) Fail("A window for OpenGL ES 3.0 cannot be opened");
  window.reset(opened, SDL_DestroyWindow);
  if (kind == Kind::OnScreen) SDL_SetWindowMinimumSize(opened, smallestSize.x, smallestSize.y);

  SDL_GLContext made = SDL_GL_CreateContext(opened);
  if (!made) Fail("OpenGL ES 3.0 is not available");
  context.reset(made, SDL_GL_DeleteContext);
}

}  // namespace Engine
