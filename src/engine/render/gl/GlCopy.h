#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "engine/render/DeviceCopy.h"

namespace Engine {

/// Lives as long as a device, and so tells whether the GL names that the device made still mean anything.
struct GlContext {
  int maxSamples = 1;
};

using GlContextRef = std::shared_ptr<const GlContext>;

/// The GL objects behind a mesh, a texture or a target.
class GlCopy : public DeviceCopy {
 public:
  explicit GlCopy(const GlContextRef& context) : context(context) {}
  GlCopy(const GlCopy&) = delete;
  GlCopy& operator=(const GlCopy&) = delete;

  /// The copy in `slot`, made from the context and `args` if this context has none there yet.
  template <class T, class... Args>
  static T& In(DeviceSlot& slot, const GlContextRef& context, const Args&... args) {
    if (!slot.copy || !static_cast<GlCopy&>(*slot.copy).contextAlive()) {
      slot.copy = std::make_unique<T>(context, args...);
      slot.stale = true;
    }
    return static_cast<T&>(*slot.copy);
  }

 protected:
  bool contextAlive() const { return !context.expired(); }

 private:
  std::weak_ptr<const GlContext> context;
};

}  // namespace Engine
