#include "support/TestMachine.h"

#include "engine/render/null/NullDevice.h"

namespace Isleforge {

TestMachine::TestMachine(Graphics, int2 screenSize) : device(std::make_unique<NullDevice>()) {
  host.Resize(screenSize);
  host.assetFolder = BuildPath("assets");
  host.persistentDataFolder = "/data/Quaysmith";
}

TestMachine::~TestMachine() = default;

std::filesystem::path DataPath(std::string_view name) { return std::filesystem::path(DATA_DIR) / name; }

std::filesystem::path BuildPath(std::string_view name) { return std::filesystem::path(BUILD_DIR) / name; }

}  // namespace Isleforge
