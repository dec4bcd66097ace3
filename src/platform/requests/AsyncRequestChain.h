#pragma once

#include <deque>

#include "platform/requests/AsyncRequest.h"

namespace VantorStudios::VantorSDK::Internal {

/// Calls back with its parent, then ends as the parent did.
class CallbackAsyncRequest : public AsyncRequest {
 public:
  CallbackAsyncRequest(AsyncRequestCallback callback, Request parent)
      : callback(std::move(callback)), parent(std::move(parent)) {}

  bool ExecuteIfPreviousFailed() const override { return true; }

 private:
  void OnStarted() override;

  AsyncRequestCallback callback;
  Request parent;
};

/// Runs requests in order, at most one a step. After a failure only the callbacks still run, and the chain fails with
/// that first error.
class AsyncRequestChain : public AsyncRequest {
 public:
  std::shared_ptr<AsyncRequestChain> Continue(Request next) override;
  /// The callback's parent is the last request so far.
  std::shared_ptr<AsyncRequestChain> ContinueWith(AsyncRequestCallback callback) override;

 private:
  void OnUpdate() override;
  void StepHead();

  std::deque<Request> childRequests;
  std::exception_ptr error;
};

}  // namespace VantorStudios::VantorSDK::Internal
