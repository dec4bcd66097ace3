#pragma once

#include "engine/core/Event.h"
#include "engine/input/ControllerMap.h"

namespace Engine {

class InputMapping;

/// Listens for the next control that the player takes up on one controller, and binds it. Whatever comes of that press,
/// no action sees it.
class Remapper {
 public:
  struct Context {
    int actionId = 0;
    ControllerType controller = ControllerType::Keyboard;
    AxisRange range = AxisRange::Positive;  ///< `Full` takes a whole axis, by either of its halves.
    int replacedId = -1;                    ///< With no such binding on the controller, the new one is added.
  };

  enum class ConflictResponse {
    Cancel,
    Replace,  ///< The other bindings of the control are deleted.
    Add,
  };

  Remapper() = default;
  Remapper(const Remapper&) = delete;
  Remapper& operator=(const Remapper&) = delete;
  ~Remapper() { Detach(); }

  void Start(InputMapping& mapping, const Context& context);
  void Stop();
  bool listening() const { return mapping != nullptr; }
  void RemoveAllListeners();

  float timeout = 0;  ///< Unscaled seconds; 0 for none.
  /// A control that this refuses is passed over. It may call `Stop`.
  std::function<bool(const Control&)> isAllowed;

  Event<const Binding&> onMapped;
  /// The control has another use in an enabled map. The response starts as `Cancel`.
  Event<ConflictResponse&> onConflict;
  /// Whenever listening ends: by a binding, a cancelled conflict, the time-out, an unplugged gamepad or `Stop`.
  Event<> onStopped;

 private:
  void Poll(const RawInput& input);
  void Offer(Control control);
  std::vector<Binding> ConflictsWith(const Control& control) const;
  void Detach();

  InputMapping* mapping = nullptr;
  Context context;
  std::vector<bool> wasDown;  ///< For each control of the controller.
  double startTime = 0;
};

}  // namespace Engine
