#pragma once

#include <memory>

namespace Engine {

/// What a device keeps of a mesh or a texture. The original owns it, and may outlive the device.
class DeviceCopy {
 public:
  virtual ~DeviceCopy() = default;
};

/// The place in a mesh or texture where a device keeps its copy, and whether that copy is out of date.
struct DeviceSlot {
  std::unique_ptr<DeviceCopy> copy;
  bool stale = true;
};

}  // namespace Engine
