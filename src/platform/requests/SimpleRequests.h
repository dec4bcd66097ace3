/*
 * Supplies small ready-made requests: one that succeeds on starting, ones completed from outside,
 * and ones that fail during construction.
 */
#pragma once

#include "platform/PlatformFeature.h"
#include "platform/requests/AsyncRequest.h"

namespace VantorStudios::VantorSDK::Internal {

/// Succeeds when it is started.
class CompletedAsyncRequest : public AsyncRequest {
  // It stays waiting until a scheduler or chain starts it, so it keeps its place in the order.
  void OnStarted() override { Success(); }
};

/// Runs until someone completes it.
class EmptyAsyncRequest : public AsyncRequest {};
template <class R>
class EmptyAsyncRequestOf : public AsyncRequestOf<R> {};

/// Has failed already.
template <class Base>
class FailedRequest : public Base {
 public:
  // Failing here means no listener can be attached yet; later ones must use `WhenComplete`, since
  // `OnComplete` has already been raised. `this->` is needed because the base depends on a
  // template parameter.
  explicit FailedRequest(PlatformFeature unsupported) {
    this->Fail(std::make_exception_ptr(PlatformFeatureNotSupportedException(unsupported)));
  }
  explicit FailedRequest(const std::string& message) { this->Fail(message); }
};

using NoopAsyncRequest = FailedRequest<AsyncRequest>;
template <class R>
using NoopAsyncRequestOf = FailedRequest<AsyncRequestOf<R>>;

inline Request Unsupported(PlatformFeature feature) { return std::make_shared<NoopAsyncRequest>(feature); }

}  // namespace VantorStudios::VantorSDK::Internal
