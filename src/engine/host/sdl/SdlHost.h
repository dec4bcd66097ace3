#pragma once

#include "engine/host/Host.h"
#include "engine/host/InputQueue.h"
#include "engine/host/ZenityDialog.h"
#include "engine/host/sdl/SdlWindow.h"

namespace Engine {

/// The Linux desktop. SIGTERM, SIGINT and SIGHUP arrive as a request to close the window.
class SdlHost : public Host {
 public:
  /// `name` titles the window and names the persistent-data folder.
  explicit SdlHost(const std::string& name, SdlWindow::Kind kind = SdlWindow::Kind::OnScreen);

  void Poll() override;
  void Present() override;
  void SetFullscreen(bool fullscreen) override;
  std::vector<int2> FullscreenSizes() override;
  void SetFullscreenSize(int2 size) override;
  void SetSwapInterval(int blanks) override;
  void LockOrientation(std::optional<Orientation>) override {}
  void SetCursorVisible(bool visible) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  bool ShowDialog(const FileDialog& dialog, DialogAnswer answer) override;

 private:
  void ReadDisplay();
  void ReadDensity();
  void PollDialog();

  SdlWindow window;
  InputQueue queue;
  int2 windowPoints{1};
  int2 windowedSize{0};  ///< What to go back to after full screen.
  uint64_t lastPresentTime = 0;
  std::unique_ptr<ZenityDialog> openDialog;
  DialogAnswer onDialogAnswer;
};

}  // namespace Engine
