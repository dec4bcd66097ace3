#pragma once

#include "engine/host/Host.h"
#include "engine/host/InputQueue.h"

namespace Engine {

/// A host with no window: it plays the events that it is given and remembers what the game asked of it.
class ScriptedHost : public Host {
 public:
  /// The game sees it from the next frame on.
  void Push(HostEvent::Any event) { queue.Push(std::move(event)); }
  void Resize(int2 size, float dpi = 96);

  void Poll() override;
  void Present() override {}
  void SetFullscreen(bool fullscreen) override { display.fullscreen = fullscreen; }
  std::vector<int2> FullscreenSizes() override { return fullscreenSizes.value_or(std::vector{display.size}); }
  void SetFullscreenSize(int2 size) override {
    askedFullscreenSize = size;
    SetFullscreen(true);
  }
  void SetSwapInterval(int blanks) override { swapInterval = blanks; }
  void LockOrientation(std::optional<Orientation> orientation) override { lockedOrientation = orientation; }
  void SetCursorVisible(bool visible) override { cursorVisible = visible; }
  std::string ClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  bool ShowDialog(const FileDialog& dialog, DialogAnswer answer) override;

  /// The sizes of the display's modes, smallest first; unset, the only one is the window's.
  std::optional<std::vector<int2>> fullscreenSizes;
  std::optional<int2> askedFullscreenSize;
  int swapInterval = 1;
  std::optional<Orientation> lockedOrientation;
  bool cursorVisible = true;
  std::string clipboard;
  std::vector<std::string> openedUrls;
  /// Stands for the player at a dialog. While it is empty there are no dialogs.
  std::function<std::optional<std::filesystem::path>(const FileDialog&)> answerDialog;

 private:
  InputQueue queue;
  std::function<void()> openDialog;
};

}  // namespace Engine
