#pragma once

#include <gmock/gmock.h>

#include "app/Scenes.h"
#include "platform/IPlatformSDK.h"
#include "platform/MemoryGameServices.h"
#include "platform/Platform.h"
#include "platform/PlatformManager.h"
#include "platform/services/GameServices.h"
#include "platform/storage/StorageContainer.h"
#include "support/TestEngine.h"

namespace VantorStudios::VantorSDK {

using Isleforge::TestEngine;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game's platform layer on a bare engine. It starts with the first frame, so change `settings` before that.
class PlatformTest : public testing::Test {
 protected:
  MemoryGameServices& GoOnline() {
    auto& client = engine.runtime.Service<GameServices>().client;
    client = std::make_unique<MemoryGameServices>();
    return static_cast<MemoryGameServices&>(*client);
  }

  /// Runs until the sign-in is over.
  IPlatformSDK& Start() {
    engine.Frames(12);
    return *Platform::SDK;
  }

  template <class T>
  T& Await(const std::shared_ptr<T>& request) {
    held.push_back(request);
    engine.RunUntil([&] { return request->IsCompleted(); });
    return *request;
  }

  std::string ErrorOf(const Request& request) { return Await(request).errorMessage(); }

  TestEngine engine;
  std::map<std::filesystem::path, Bytes>& disk = engine.machine.files.contents;
  PlatformSettings& settings = Isleforge::AddPlatform(engine.top).settings;
  std::vector<Request> held;
};

}  // namespace VantorStudios::VantorSDK
