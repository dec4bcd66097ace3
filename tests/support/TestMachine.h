#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/MemoryFileSystem.h"
#include "engine/host/ScriptedHost.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Runtime.h"
#include "world/Isleforge.h"

namespace Isleforge {

/// `Gl` draws for real, off screen. Only tests in pixels/ and the tools use it.
enum class Graphics { Null, Gl };

/// The four seams of a test. It outlives the games that run on it, so one can find the files that another left.
class TestMachine {
 public:
  explicit TestMachine(Graphics graphics = Graphics::Null, int2 screenSize = {1280, 720});
  ~TestMachine();

  Seams seams() { return {clock, host, *device, files}; }

  LogCapture log;
  SteppedClock clock;
  ScriptedHost host;
  MemoryFileSystem files;

 private:
  std::shared_ptr<void> glContext;

 public:
  std::unique_ptr<RenderDevice> device;
};

/// A file in tests/data.
std::filesystem::path DataPath(std::string_view name);
/// A file in the build folder.
std::filesystem::path BuildPath(std::string_view name);

}  // namespace Isleforge
