#include "engine/host/sdl/SdlHost.h"

#include <SDL.h>

#include <csignal>
#include <utility>

#include "engine/core/Log.h"
#include "engine/host/sdl/SdlInput.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int2 firstSize{1280, 720};

// Displays report all sorts of densities; outside this range the figure is taken as unknown.
constexpr float usualDpi = 96;
constexpr float lowestDpi = 60;
constexpr float highestDpi = 700;

// Milliseconds. Where nothing waits for a vertical blank, these keep the game from spinning.
constexpr uint64_t shortestFrame = 4;
constexpr uint64_t hiddenFrame = 50;

std::string TakeText(char* text) {
  const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
  return text ? text : "";
}

/// Beside the program in a build folder, and under share/ once it is installed.
fs::path FindAssetFolder(std::string name) {
  const fs::path programFolder = TakeText(SDL_GetBasePath());
  std::error_code ignored;
  if (fs::is_directory(programFolder / "assets", ignored)) return programFolder / "assets";
  for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
  return (programFolder / ".." / "share" / name).lexically_normal();
}

fs::path FindUserDataFolder() {
  const char* dataHome = SDL_getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return dataHome;
  const char* home = SDL_getenv("HOME");
  return fs::path(home ? home : ".") / ".local" / "share";
}

std::string FindLanguage() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : "en";
}

/// Closing the terminal that started the game, or the end of whatever reads its log, must not kill it unsaved.
void OutliveTheTerminal() {
  const auto handle = [](int signal, void (*handler)(int)) {
    if (const auto before = std::signal(signal, handler); before != SIG_DFL) std::signal(signal, before);
  };
  handle(SIGHUP, [](int) { std::raise(SIGTERM); });
  handle(SIGPIPE, [](int) {});
}

}  // namespace

SdlHost::SdlHost(const std::string& name, SdlWindow::Kind kind) : window(name, firstSize, kind) {
  if (kind == SdlWindow::Kind::OnScreen) OutliveTheTerminal();
  // Without this part of SDL there are simply no gamepads.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  assetFolder = FindAssetFolder(name);
  persistentDataFolder = FindUserDataFolder() / name;
  systemLanguage = FindLanguage();
  soundOutput = kind == SdlWindow::Kind::OnScreen ? SoundOutput::Speakers : SoundOutput::None;
  SetSwapInterval(1);
  ReadDisplay();
  ReadDensity();
}

void SdlHost::Poll() {
  SDL_PumpEvents();
  ReadDisplay();
  for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_DISPLAYEVENT) ReadDensity();
    TranslateSdlEvent(event, float2(display.size), float2(windowPoints), queue);
  }
  queue.Advance(input);
  PollDialog();
}

void SdlHost::ReadDisplay() {
  int2 pixels;
  SDL_GL_GetDrawableSize(window.handle(), &pixels.x, &pixels.y);
  SDL_GetWindowSize(window.handle(), &windowPoints.x, &windowPoints.y);
  windowPoints = glm::max(windowPoints, 1);
  display.SetSize(glm::max(pixels, 1));
  display.fullscreen = SDL_GetWindowFlags(window.handle()) & SDL_WINDOW_FULLSCREEN;
}

// A desktop that scales its windows has told us how large things should be; otherwise the display's own figure counts.
void SdlHost::ReadDensity() {
  float dpi = usualDpi * display.size.x / windowPoints.x;
  if (display.size == windowPoints)
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.handle()), &dpi, nullptr, nullptr);
  display.dpi = dpi >= lowestDpi && dpi <= highestDpi ? dpi : usualDpi;
}

void SdlHost::Present() {
  SDL_GL_SwapWindow(window.handle());
  const bool hidden = SDL_GetWindowFlags(window.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
  const uint64_t due = lastPresentTime + (hidden ? hiddenFrame : shortestFrame);
  if (const uint64_t now = SDL_GetTicks64(); now < due) SDL_Delay(static_cast<Uint32>(due - now));
  lastPresentTime = SDL_GetTicks64();
}

void SdlHost::SetFullscreen(bool fullscreen) {
  SDL_Window* handle = window.handle();
  if (fullscreen == display.fullscreen) return;
  display.fullscreen = fullscreen;
  if (!fullscreen) {
    SDL_SetWindowFullscreen(handle, 0);
    if (windowedSize == int2(0)) return;
    SDL_SetWindowSize(handle, windowedSize.x, windowedSize.y);
    SDL_SetWindowPosition(handle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return;
  }

  // With no window manager nobody else would stretch the window over the screen.
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle), &screen) == 0) {
    windowedSize = windowPoints;
    SDL_SetWindowPosition(handle, screen.x, screen.y);
    SDL_SetWindowSize(handle, screen.w, screen.h);
  }
  SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The game never changes the display's mode, so the desktop's size is the only one.
std::vector<int2> SdlHost::FullscreenSizes() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.handle()), &mode) != 0) return {};
  return {{mode.w, mode.h}};
}

void SdlHost::SetFullscreenSize(int2) { SetFullscreen(true); }

void SdlHost::SetSwapInterval(int blanks) {
  if (SDL_GL_SetSwapInterval(blanks) != 0) SDL_GL_SetSwapInterval(1);
}

void SdlHost::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

std::string SdlHost::ClipboardText() { return TakeText(SDL_GetClipboardText()); }

void SdlHost::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error("The clipboard cannot be written: {}", SDL_GetError());
}

void SdlHost::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

bool SdlHost::ShowDialog(const FileDialog& dialog, DialogAnswer answer) {
  // A new question takes the place of one that is still open, which counts as cancelled.
  openDialog.reset();
  if (onDialogAnswer) std::exchange(onDialogAnswer, nullptr)(std::nullopt);
  openDialog = ZenityDialog::Open(dialog);
  if (openDialog) onDialogAnswer = std::move(answer);
  return openDialog != nullptr;
}

void SdlHost::PollDialog() {
  if (!openDialog || !openDialog->Poll()) return;
  const std::unique_ptr<ZenityDialog> closed = std::move(openDialog);
  std::exchange(onDialogAnswer, nullptr)(closed->answer);
}

}  // namespace Engine
