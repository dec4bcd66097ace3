#pragma once

#include "engine/codecs/Image.h"
#include "engine/core/Math.h"
#include "persistence/SaveData.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

namespace Isleforge {

/// The real program on an X server of its own, with a home of its own, seen and worked only from outside. Points are
/// pixels from the window's bottom left. Whatever does not come about throws.
class Desktop {
 public:
  static constexpr int2 screenSize{1280, 720};
  /// Small, since the frames are drawn in software.
  static constexpr int2 firstSize{640, 480};

  /// Starts the game on that town, and waits until it is in view.
  explicit Desktop(const SaveData& town);
  /// Starts the game as for the first time, when it fills the screen, and waits only for its window.
  Desktop();

  /// Runs xdotool, with arguments parted by blanks, and gives what it printed.
  std::string Do(const std::string& arguments);
  /// The same while the game is held still: however the machine stalls, every press in it is as short as can be.
  void DoAtOnce(const std::string& arguments);
  void MoveTo(float2 point);
  /// The buttons are X's: 1 left, 2 middle, 3 right, 4 and 5 the wheel.
  void Click(float2 point, int button = 1);
  /// With the left button, for a little longer than a click can last, as the game's own frames measure it.
  void LongPress(float2 point);
  /// Ends at rest, so that nothing is flung.
  void Drag(float2 from, float2 to, int button);
  void Resize(int2 newSize);

  Image Screenshot() const;
  /// Waits until that many frames have been shown and that long has passed. The sea makes every frame differ.
  void WaitFrames(int count, double seconds = 0);

  /// Ends the game with SIGTERM, and reads the town that it left.
  SaveData Quit();
  /// Waits for the game to end, which it must do well.
  void AwaitExit();
  /// Starts it on the files that are there.
  void Launch();
  /// All that the game has printed.
  std::string Log() const;
  std::filesystem::path StoredFile(const char* name) const;

  /// Through xclip, as another program would.
  std::string Clipboard();
  void SetClipboard(const std::string& text);

  /// Throws if the game or the server dies meanwhile.
  void Await(const std::string& what, FunctionRef<bool()> reached);

 private:
  void StartServer();
  void StoreTown(const SaveData& town);
  /// Those rows of the window, counted from its top.
  Image ReadRows(int first, int count) const;

  ScratchFolder home;
  std::optional<ChildProcess> server;
  std::optional<ChildProcess> game;
  std::optional<ChildProcess> clipboardOwner;
  std::string displayVariable;
  std::string window;
  int2 size = firstSize;
};

}  // namespace Isleforge
