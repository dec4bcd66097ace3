#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

/// `co_yield nextFrame;` waits for the next frame.
inline constexpr bool nextFrame = false;

/// `co_yield Seconds{2};` waits in scaled time, `co_yield UnscaledSeconds{2};` in unscaled time.
struct Seconds {
  float length;
};
struct UnscaledSeconds {
  float length;
};

/// Work that is spread over frames: a coroutine that does nothing until it is stepped. It yields a bool (true: it could
/// go on at once), a time to wait, or another routine, which then runs to its end in its place.
/// Take arguments by value, and do not make a capturing lambda a routine: its captures die before it ends.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Runs to the next yield; false once the routine has ended. What it throws comes out here, and ends it.
  bool Step();
  /// What the last step yielded; false while it waits for a time.
  bool yielded() const;
  bool done() const { return !handle || handle.done(); }

 private:
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always yield_value(bool goOn);
  std::suspend_always yield_value(Seconds wait);
  std::suspend_always yield_value(UnscaledSeconds wait);
  std::suspend_always yield_value(Routine&& routine);

  bool yielded = false;
  double wakeTime = 0;
  double unscaledWakeTime = 0;
  Routine inner;
  std::exception_ptr failure;
};

}  // namespace Engine
