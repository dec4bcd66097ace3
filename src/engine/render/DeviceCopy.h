#pragma once

#include <memory>

namespace Engine {

/// What a device keeps of a mesh or a texture. The original owns it, and may outlive the device.
class DeviceCopy {
 public:
  virtual ~DeviceCopy() = default;
};

/// The place in a mesh or texture where a device keeps its copy, and what has changed since it was made.
struct DeviceSlot {
  static constexpr unsigned everything = ~0u;

  std::unique_ptr<DeviceCopy> copy;
  unsigned staleParts = everything;
};

}  // namespace Engine
