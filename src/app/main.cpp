/*
 * Starts the engine and steps it until it is asked to quit. An exception from setup or from a step
 * ends the program with a message and a failure code.
 */
#include <cstdio>
#include <cstdlib>

#include "app/Scenes.h"
#include "engine/core/Clock.h"
#include "engine/files/DiskFileSystem.h"
#include "engine/host/sdl/SdlHost.h"
#include "engine/render/gl/GlDevice.h"

int main() try {
  Engine::SystemClock clock;
  Engine::SdlHost host("Quaysmith");
  Engine::GlDevice device;
  Engine::DiskFileSystem files;
  // Declared last, so it is destroyed before the services it is given.
  Engine::Runtime runtime({clock, host, device, files});
  Isleforge::StartGame(runtime);
  while (!runtime.quitRequested()) runtime.Step();
  return EXIT_SUCCESS;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "Quaysmith cannot run. %s\n", failure.what());
  return EXIT_FAILURE;
}
