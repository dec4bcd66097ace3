/*
 * Assembles the parts that stand in for a real computer: a device that draws or a null one, a
 * scripted host and files in memory.
 */
#include "support/TestMachine.h"

#include <cstdlib>

#include "engine/host/sdl/SdlWindow.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/null/NullDevice.h"

namespace Isleforge {

TestMachine::TestMachine(Graphics graphics, int2 screenSize) {
  if (graphics == Graphics::Gl) {
    // Mesa would otherwise hand out a later version, and hide what a phone would refuse.
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
    // The context comes before the device that draws with it and, being declared first, is
    // destroyed after it. The shared pointer to void still remembers how to destroy a window.
    glContext = std::make_shared<SdlWindow>("Test", screenSize, SdlWindow::Kind::OffScreen);
    device = std::make_unique<GlDevice>();
  } else {
    device = std::make_unique<NullDevice>();
  }
  host.Resize(screenSize);
  host.assetFolder = BuildPath("assets");
  host.persistentDataFolder = "/data/Quaysmith";
}

TestMachine::~TestMachine() = default;

std::filesystem::path DataPath(std::string_view name) { return std::filesystem::path(DATA_DIR) / name; }

std::filesystem::path BuildPath(std::string_view name) { return std::filesystem::path(BUILD_DIR) / name; }

}  // namespace Isleforge
