#pragma once

#include "engine/scene/Runtime.h"
#include "platform/services/OfflineGameServices.h"

namespace VantorStudios::VantorSDK {

/// The runtime's service that holds the client. To use another, set it before the platform starts.
class GameServices {
 public:
  explicit GameServices(Runtime&) {}

  static GameServicesClient& current() { return *Runtime::current().Service<GameServices>().client; }

  std::unique_ptr<GameServicesClient> client = std::make_unique<OfflineGameServices>();
};

}  // namespace VantorStudios::VantorSDK
