#include "play/Desktop.h"

#include <X11/XWDFile.h>
#include <arpa/inet.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/files/DiskFileSystem.h"
#include "persistence/files/SaveFiles.h"
#include "support/TestMachine.h"

namespace Isleforge {
namespace {

namespace fs = std::filesystem;

constexpr const char* townName = "Town.binholm";

/// Empty while the file is not there.
std::string ReadSoFar(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

/// The loading screen is dark from edge to edge.
bool IsDaylit(const Image& picture) {
  const auto isLight = [](const Image::Pixel& pixel) { return pixel[1] > 100; };
  return std::ranges::count_if(picture.pixels, isLight) > std::ssize(picture.pixels) / 2;
}

}  // namespace

Desktop::Desktop(const SaveData& town) {
  StartServer();
  StoreTown(town);
  Launch();
  Do(fmt::format("windowmove {0} 0 0 windowsize {0} {1} {2} windowfocus {0}", window, size.x, size.y));
  MoveTo({1, 1});
  Await("the town", [&] { return IsDaylit(Screenshot()); });
  // The dark lifts for a second or so more, and catches the pointer until it has begun to.
  WaitFrames(8, 1.5);
}

Desktop::Desktop() : size(screenSize) {
  StartServer();
  Launch();
}

void Desktop::StartServer() {
  // The server picks a free display, prints its number once it is ready, and keeps its screen in a file.
  const fs::path output = home.path / "server.log";
  server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-dpi", "96",
                                          "-fbdir", home.path, "-nolisten", "tcp", "-noreset", "-nocursor"},
                 std::vector<std::string>{}, output);
  Await("the X server", [&] {
    std::istringstream lines(ReadSoFar(output));
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
      if (!line.empty() && std::ranges::all_of(line, isdigit)) displayVariable = "DISPLAY=:" + line;
    }
    return !displayVariable.empty();
  });
}

void Desktop::StoreTown(const SaveData& town) {
  SettingsData settings;
  settings.version = SettingsData::currentVersion;
  settings.lastSave = townName;
  settings.fullscreen = settings.antiAliasing = false;
  DiskFileSystem files;
  files.Write(StoredFile("Sett.ings"), EncodeSettings(settings));
  files.Write(StoredFile(townName), EncodeBinaryTown(town));
}

void Desktop::Launch() {
  // The sound library is given a driver that does not exist, as on a machine with no sound device.
  game.emplace(
      std::vector<std::string>{BuildPath("quaysmith")},
      std::vector<std::string>{displayVariable, "SDL_VIDEODRIVER=x11", "XDG_DATA_HOME=" + home.path.string(),
                               "ALSOFT_DRIVERS=missing", "MESA_GLES_VERSION_OVERRIDE=3.0", "LANG=en_US", "LANGUAGE="},
      home.path / "game.log");
  Await("the window", [&] { return !(window = FirstLine(Do("search --onlyvisible --name ^Quaysmith$"))).empty(); });
}

fs::path Desktop::StoredFile(const char* name) const { return home.path / "Quaysmith" / "storage" / name; }

void Desktop::Await(const std::string& what, FunctionRef<bool()> reached) {
  const auto hasDied = [&] { return !server->running() || (game && !game->running()); };
  if (Eventually([&] { return hasDied() || reached(); }) && !hasDied()) return;
  throw std::runtime_error(
      fmt::format("Waited in vain for {}\n{}{}", what, ReadSoFar(home.path / "server.log"), Log()));
}

std::string Desktop::Do(const std::string& arguments) {
  std::istringstream words("xdotool " + arguments);
  const fs::path output = home.path / "xdotool.log";
  const int code = ChildProcess({std::istream_iterator<std::string>(words), {}}, {displayVariable}, output).Wait();
  if (code == 0) return ReadSoFar(output);
  if (code == 1 && arguments.starts_with("search")) return {};
  throw std::runtime_error(fmt::format("xdotool {} failed: {}", arguments, ReadSoFar(output)));
}

void Desktop::DoAtOnce(const std::string& arguments) {
  game->WhileStopped([&] { Do(arguments); });
}

void Desktop::MoveTo(float2 point) {
  Do(fmt::format("mousemove {} {}", FloorToInt(point.x), size.y - 1 - FloorToInt(point.y)));
}

void Desktop::Click(float2 point, int button) {
  MoveTo(point);
  DoAtOnce(fmt::format("mousedown {0} mouseup {0}", button));
}

void Desktop::LongPress(float2 point) {
  MoveTo(point);
  // The game takes one change of a button a frame, and a press that is still queued does not age.
  WaitFrames(6);
  Do("mousedown 1");
  // The frame in hand began before the press; the next one sees it. One that begins after the wait must see it too.
  WaitFrames(2);
  WaitFrames(0, 0.3);
  WaitFrames(2);
  Do("mouseup 1");
}

void Desktop::Drag(float2 from, float2 to, int button) {
  MoveTo(from);
  Do(fmt::format("mousedown {}", button));
  for (float step = 1; step <= 4; ++step) {
    WaitFrames(1);
    MoveTo(Lerp(from, to, step / 4));
  }
  WaitFrames(6, 0.6);
  Do(fmt::format("mouseup {}", button));
}

void Desktop::Resize(int2 newSize) {
  size = newSize;
  Do(fmt::format("windowsize {} {} {}", window, size.x, size.y));
  WaitFrames(6);
}

Image Desktop::Screenshot() const { return ReadRows(0, size.y); }

Image Desktop::ReadRows(int first, int count) const {
  std::ifstream screen(home.path / "Xvfb_screen0", std::ios::binary);
  screen.exceptions(std::ios::failbit);
  XWDFileHeader header;
  screen.read(reinterpret_cast<char*>(&header), sizeof header);
  const size_t firstPixel = ntohl(header.header_size) + ntohl(header.ncolors) * sizeof(XWDColor);
  Image picture(size.x, count);
  for (int y = 0; y < count; ++y) {
    screen.seekg(static_cast<std::streamoff>(firstPixel + (first + y) * ntohl(header.bytes_per_line)));
    screen.read(reinterpret_cast<char*>(&picture.at(0, count - 1 - y)), size.x * sizeof(Image::Pixel));
  }
  for (Image::Pixel& pixel : picture.pixels) pixel = {pixel[2], pixel[1], pixel[0], 255};
  return picture;
}

void Desktop::WaitFrames(int count, double seconds) {
  const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // A frame reaches the screen in several bands, so only one row is watched.
  const auto middleRow = [this] { return ReadRows(size.y / 2, 1).pixels; };
  auto last = middleRow();
  Await("new frames", [&] {
    const auto now = middleRow();
    if (now != last) --count;
    last = now;
    return count <= 0 && std::chrono::steady_clock::now() >= due;
  });
}

SaveData Desktop::Quit() {
  WaitFrames(4);
  game->Terminate();
  AwaitExit();
  return DecodeBinaryTown(DiskFileSystem().Read(StoredFile(townName)));
}

void Desktop::AwaitExit() {
  if (game->Wait() != 0) throw std::runtime_error("The game did not end well\n" + Log());
}

std::string Desktop::Clipboard() {
  const fs::path output = home.path / "xclip.log";
  const int code = ChildProcess({"xclip", "-selection", "clipboard", "-out"}, {displayVariable}, output).Wait();
  return code == 0 ? ReadSoFar(output) : "";
}

void Desktop::SetClipboard(const std::string& text) {
  const fs::path file = home.path / "clipboard.txt";
  DiskFileSystem().Write(file, ToBytes(text));
  // Being quiet keeps it in the foreground, where it can be ended.
  clipboardOwner.emplace(std::vector<std::string>{"xclip", "-selection", "clipboard", "-quiet", "-in", file},
                         std::vector<std::string>{displayVariable}, home.path / "clipboard.log");
  Await("the clipboard to change hands", [&] { return Clipboard() == text; });
}

std::string Desktop::Log() const { return ReadSoFar(home.path / "game.log"); }

}  // namespace Isleforge
