#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/host/RawInput.h"

namespace Engine {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// The surface that the game draws on, as of the last `Host::Poll`.
struct Display {
  /// For a surface that is safe all over and turns with its shape.
  void SetSize(int2 pixels) {
    size = pixels;
    safeArea = {float2(0), float2(size)};
    orientation = size.x >= size.y ? Orientation::LandscapeLeft : Orientation::Portrait;
  }

  int2 size{1280, 720};  ///< Pixels, at least 1 each.
  float dpi = 96;
  Rect safeArea{{0, 0}, {1280, 720}};
  Orientation orientation = Orientation::LandscapeLeft;
  Orientation deviceOrientation = Orientation::Unknown;
  bool fullscreen = false;
};

enum class SoundOutput { None, Speakers, Memory };

/// A question to the player about where to put something.
struct FileDialog {
  enum class Kind { SaveFile, PickFolder };

  Kind kind = Kind::SaveFile;
  std::string title;
  std::filesystem::path folder;  ///< Where it starts; may be empty.
  std::string defaultName;       ///< With its extension.
};

/// The window, the player's hands and the desktop round them.
class Host {
 public:
  using DialogAnswer = std::function<void(std::optional<std::filesystem::path>)>;

  virtual ~Host() = default;

  /// Brings `input` and `display` up to date, and answers dialogs that have closed.
  virtual void Poll() = 0;
  /// Shows the frame that was drawn.
  virtual void Present() = 0;

  virtual void SetFullscreen(bool fullscreen) = 0;
  /// The sizes that full screen can have, smallest first.
  virtual std::vector<int2> FullscreenSizes() = 0;
  /// Goes to full screen at the largest supported size that does not exceed `size`.
  virtual void SetFullscreenSize(int2 size) = 0;
  /// Vertical blanks a frame.
  virtual void SetSwapInterval(int blanks) = 0;
  /// Holds the picture at one orientation; none lets it turn with the device.
  virtual void LockOrientation(std::optional<Orientation> orientation) = 0;
  virtual void SetCursorVisible(bool visible) = 0;

  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;

  /// False if there is no way to ask. Otherwise a later `Poll` gives the answer, which is none on cancelling.
  virtual bool ShowDialog(const FileDialog& dialog, DialogAnswer answer) = 0;

  RawInput input;
  Display display;

  std::filesystem::path assetFolder;
  std::filesystem::path persistentDataFolder;
  std::string systemLanguage = "en";  ///< A two-letter code.
  SoundOutput soundOutput = SoundOutput::None;
};

}  // namespace Engine
