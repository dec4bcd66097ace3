/*
 * Drives a coroutine from frame to frame. Step resumes it once its wake times have passed, and
 * each yield_value overload leaves in the promise what to wait for. An inner routine lives in the
 * outer one's promise, so destroying the outer one frees the whole chain.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  Routine old(std::exchange(handle, std::exchange(other.handle, {})));
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

bool Routine::Step() {
  if (done()) return false;
  promise_type& promise = handle.promise();
  if (Time::time() < promise.wakeTime || Time::unscaledTime() < promise.unscaledWakeTime) return true;

  try {
    // A finished or empty inner routine steps to false, so the outer one resumes in the same call;
    // an inner routine it then yields is stepped at once.
    while (!promise.inner.Step()) {
      promise.inner = {};
      promise.yielded = false;
      handle.resume();
      if (promise.failure) std::rethrow_exception(promise.failure);
      if (promise.inner.done()) return !handle.done();
    }
  } catch (...) {
    *this = {};
    throw;
  }
  promise.yielded = promise.inner.yielded();
  return true;
}

bool Routine::yielded() const { return handle && handle.promise().yielded; }

std::suspend_always Routine::promise_type::yield_value(bool goOn) {
  yielded = goOn;
  return {};
}

std::suspend_always Routine::promise_type::yield_value(Seconds wait) {
  wakeTime = Time::time() + wait.length;
  return {};
}

std::suspend_always Routine::promise_type::yield_value(UnscaledSeconds wait) {
  unscaledWakeTime = Time::unscaledTime() + wait.length;
  return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine&& routine) {
  inner = std::move(routine);
  return {};
}

}  // namespace Engine
