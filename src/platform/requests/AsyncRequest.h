#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Event.h"
#include "platform/VantorSDK.h"

namespace VantorStudios::VantorSDK {

enum class AsyncRequestState { Idle = 0, Running = 1, Success = 2, Fail = 4 };

class AsyncRequestTimedOutException : public std::runtime_error {
 public:
  AsyncRequestTimedOutException() : std::runtime_error("Request timed out") {}
};

class AsyncRequestAbortException : public std::runtime_error {
 public:
  AsyncRequestAbortException() : std::runtime_error("Request manualy aborted") {}
};

/// What a caller needs of a request: to step it, or to hear of its end, and to read the outcome.
class IAsyncRequest {
 public:
  virtual ~IAsyncRequest() = default;

  virtual AsyncRequestState State() const = 0;
  /// Null unless it failed.
  virtual std::exception_ptr Error() const = 0;
  /// Advances a running request; true until it has completed. It does not start a waiting one.
  virtual bool MoveNext() = 0;

  /// Raised once, inside whatever call completes the request. Who comes later is not called.
  Event<> OnComplete;
};

namespace Internal {

class AsyncRequestChain;

using AsyncRequestCallback = std::function<void(AsyncRequest& antecedent)>;

/// An operation that may take frames. It is started by a scheduler or a chain, is used once, and never throws to its
/// caller: what its hooks throw becomes its error. Make one with `std::make_shared`.
class AsyncRequest : public IAsyncRequest, public std::enable_shared_from_this<AsyncRequest> {
 public:
  AsyncRequestState State() const final { return state; }
  std::exception_ptr Error() const final { return failure; }
  /// Empty unless it failed.
  std::string errorMessage() const;
  bool IsWaiting() const { return state == AsyncRequestState::Idle; }
  bool succeeded() const { return state == AsyncRequestState::Success; }
  bool IsCompleted() const { return succeeded() || state == AsyncRequestState::Fail; }

  void Start();
  bool MoveNext() final;
  /// Fails a running request.
  void Abort();
  /// Throws: a request is used once.
  void Reset() { throw std::logic_error("Resetting a request is not supported"); }
  /// Like `OnComplete`, but a request that has completed already calls back at once.
  void WhenComplete(std::function<void()> callback);

  // These do nothing to a completed request.
  void Success();
  void Fail(std::exception_ptr error);
  void Fail(const std::string& message);

  /// A chain of this request and the next.
  virtual std::shared_ptr<AsyncRequestChain> Continue(Request next);
  /// A chain of this request and a callback, which runs whatever the outcome.
  virtual std::shared_ptr<AsyncRequestChain> ContinueWith(AsyncRequestCallback callback);
  virtual bool ExecuteIfPreviousFailed() const { return false; }

  float Timeout = 0;  ///< Unscaled seconds from the start; 0 for none.

 protected:
  virtual void OnStarted() {}
  virtual void OnUpdate() {}
  virtual void OnCompleted() {}

  /// Makes a step of this request into a callback for someone who answers later. It keeps the request alive, does
  /// nothing once that has completed, and fails it with whatever the step throws.
  template <class Step>
  auto Resume(Step step) {
    return [self = shared_from_this(), step](auto&&... answer) {
      if (!self->IsCompleted()) self->Attempt([&] { step(answer...); });
    };
  }

 private:
  template <class Work>
  void Attempt(Work&& work) {
    try {
      work();
    } catch (const std::exception&) {
      Fail(std::current_exception());
    }
  }

  void Complete(AsyncRequestState outcome, std::exception_ptr error);

  AsyncRequestState state = AsyncRequestState::Idle;
  std::exception_ptr failure;
  double timeStarted = 0;
};

/// A request with a result, which keeps its default value unless the request succeeds.
template <class R>
class AsyncRequestOf : public AsyncRequest {
 public:
  using AsyncRequest::Success;

  /// `ContinueWith` for a callback that reads the result.
  std::shared_ptr<AsyncRequestChain> ContinueWithResult(std::function<void(AsyncRequestOf& antecedent)> callback) {
    return ContinueWith([this, callback = std::move(callback)](AsyncRequest&) { callback(*this); });
  }

  void Success(R value) {
    if (IsCompleted()) return;
    Result = std::move(value);
    Success();
  }

  R Result{};
};

}  // namespace Internal
}  // namespace VantorStudios::VantorSDK
