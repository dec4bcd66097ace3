/*
 * Drives a request from waiting through running to success or failure. `Start` and `MoveNext` run
 * the subclass hooks, whose exceptions become the request's error, and each way of ending goes
 * through `Complete`, which settles the outcome once and tells the listeners.
 */
#include "platform/requests/AsyncRequest.h"

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "platform/requests/AsyncRequestChain.h"

namespace VantorStudios::VantorSDK::Internal {

std::string AsyncRequest::errorMessage() const {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  }
}

void AsyncRequest::Start() {
  // Makes a repeated call harmless; a chain relies on this and calls `Start` at each step.
  if (!IsWaiting()) return;
  // A hook may drop the last outside pointer to this request, so one is held until the call ends.
  const Request keepAlive = shared_from_this();
  state = AsyncRequestState::Running;
  timeStarted = Time::unscaledTime();
  Attempt([this] { OnStarted(); });
}

bool AsyncRequest::MoveNext() {
  if (state != AsyncRequestState::Running) return IsWaiting();
  const Request keepAlive = shared_from_this();
  // Checked before the step. With a `Timeout` of 5 and a start at 10, a step at 15 still runs, and
  // the first one after that fails.
  if (Timeout > 0 && Time::unscaledTime() - timeStarted > Timeout) {
    Fail(std::make_exception_ptr(AsyncRequestTimedOutException()));
  } else {
    Attempt([this] { OnUpdate(); });
  }
  return !IsCompleted();
}

void AsyncRequest::Abort() {
  // A waiting request is left as it is; the scheduler uses `Fail` to end those.
  if (state == AsyncRequestState::Running) Fail(std::make_exception_ptr(AsyncRequestAbortException()));
}

void AsyncRequest::WhenComplete(std::function<void()> callback) {
  IsCompleted() ? callback() : OnComplete.Add(std::move(callback));
}

void AsyncRequest::Success() { Complete(AsyncRequestState::Success, nullptr); }

void AsyncRequest::Fail(std::exception_ptr error) { Complete(AsyncRequestState::Fail, std::move(error)); }

void AsyncRequest::Fail(const std::string& message) { Fail(std::make_exception_ptr(std::runtime_error(message))); }

void AsyncRequest::Complete(AsyncRequestState outcome, std::exception_ptr error) {
  // The first outcome stands: a success reported after a timeout changes nothing.
  if (IsCompleted()) return;
  // Null for a request that fails in its constructor.
  const Request keepAlive = weak_from_this().lock();
  // Set before the hooks run, so a listener sees the final state and a `WhenComplete` made from
  // one calls back at once.
  state = outcome;
  failure = std::move(error);
  Runtime::Guard([this] { OnCompleted(); });
  Runtime::Guard([this] { OnComplete(); });
  // Listeners often hold the request itself.
  OnComplete.Clear();
}

std::shared_ptr<AsyncRequestChain> AsyncRequest::Continue(Request next) {
  return std::make_shared<AsyncRequestChain>()->Continue(shared_from_this())->Continue(std::move(next));
}

std::shared_ptr<AsyncRequestChain> AsyncRequest::ContinueWith(AsyncRequestCallback callback) {
  return Continue(std::make_shared<CallbackAsyncRequest>(std::move(callback), shared_from_this()));
}

}  // namespace VantorStudios::VantorSDK::Internal
