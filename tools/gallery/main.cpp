// gallery OUT_DIR TOWN.txt...: writes a picture of each town by day, against the sun, in the evening, by night
// and close up.

#include <cstdio>

#include "engine/host/Assets.h"
#include "support/Photographer.h"

namespace Isleforge {
namespace {

// The town is seen a little from the side, with the sun over the other shoulder.
constexpr float viewTurn = 28, closeViewTurn = -24;
constexpr float viewPitch = 29, closeViewPitch = 19;
constexpr float sunTurn = 52;
constexpr float daySunHeight = 0.4f, closeSunHeight = 0.3f, nookSunHeight = 0.6f;
constexpr float newTownSunHeight = 0.5f, eveningSunHeight = 0.1f;
constexpr double settleSeconds = 2;

void LoadTown(TestGame& game, const std::filesystem::path& file) {
  std::string text = ReadWholeFile(file);
  // Drops trailing blanks and line ends, which are not part of the town's text. If the file holds
  // nothing else, `npos + 1` wraps to 0 and the text becomes empty.
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  if (!game.world.Load(text)) throw std::runtime_error(file.string() + " does not hold a town");
  game.Settle();
  game.Wait(settleSeconds);
}

void Portray(TestGame& game, const std::filesystem::path& file, const std::filesystem::path& folder) {
  LoadTown(game, file);
  Photographer photographer(game);
  const auto save = [&](const char* view) {
    // `towns/village.txt` gives `village-day.png`. Towns with the same file name in different
    // folders would overwrite each other.
    SavePicture(photographer.Shoot(), folder / fmt::format("{}-{}.png", file.stem().string(), view));
  };

  const float yaw = photographer.BroadsideYaw();
  // Without a nook there is no yaw, so the close view falls back to the front of the town, with a
  // lower sun.
  const std::optional<float> nookYaw = photographer.FrameNook();
  if (!nookYaw) photographer.FrameFront(yaw + closeViewTurn, closeViewPitch);
  photographer.SetSun(nookYaw.value_or(yaw + closeViewTurn) + sunTurn, nookYaw ? nookSunHeight : closeSunHeight);
  save("close");
  // The four views that follow share this framing and differ in the sun alone.
  photographer.FrameTown(yaw + viewTurn, viewPitch);
  // 28 - 52 puts the sun 24 degrees to the other side of the broadside yaw.
  photographer.SetSun(yaw + viewTurn - sunTurn, daySunHeight);
  save("day");
  photographer.SetSun(yaw + viewTurn + 180, newTownSunHeight);
  save("backlit");
  photographer.SetSun(yaw + viewTurn - sunTurn, eveningSunHeight);
  save("evening");
  photographer.SetSun(yaw + viewTurn - sunTurn, 0);
  save("night");
}

int Run(const std::filesystem::path& folder, std::span<char*> townFiles) {
  std::filesystem::create_directories(folder);
  // One game serves all the towns, so its log gathers the errors of the whole run. They turn the
  // exit code to 1 after the pictures are written, while a file that does not load ends the run at
  // once.
  TestGame game(Graphics::Gl, {1280, 720});
  for (const char* file : townFiles) Portray(game, file, folder);
  for (const std::string& error : game.log.errors) std::fprintf(stderr, "%s\n", error.c_str());
  return game.log.errors.empty() ? 0 : 1;
}

}  // namespace
}  // namespace Isleforge

int main(int argc, char** argv) try {
  if (argc < 3) throw std::invalid_argument("Usage: gallery OUT_DIR TOWN.txt...");
  return Isleforge::Run(argv[1], {argv + 2, argv + argc});
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
