/*
 * Runs a list of requests by stepping the one at the front, and remembers the first error.
 * Callback requests sit in the same list and are the ones that still run after a failure.
 */
#include "platform/requests/AsyncRequestChain.h"

namespace VantorStudios::VantorSDK::Internal {

void CallbackAsyncRequest::OnStarted() {
  if (callback) callback(*parent);
  // Passing on the parent's outcome keeps a callback from hiding a failure.
  parent->succeeded() ? Success() : Fail(parent->Error());
}

std::shared_ptr<AsyncRequestChain> AsyncRequestChain::Continue(Request next) {
  childRequests.push_back(std::move(next));
  return std::static_pointer_cast<AsyncRequestChain>(shared_from_this());
}

std::shared_ptr<AsyncRequestChain> AsyncRequestChain::ContinueWith(AsyncRequestCallback callback) {
  if (childRequests.empty()) throw std::logic_error("An empty chain has nothing to continue from");
  return Continue(std::make_shared<CallbackAsyncRequest>(std::move(callback), childRequests.back()));
}

void AsyncRequestChain::OnUpdate() {
  // With A, B and a callback queued, a failing A is removed in its step. The next step drops B
  // unstarted, runs the callback and fails the chain with A's error.
  while (error && !childRequests.empty() && !childRequests.front()->ExecuteIfPreviousFailed()) {
    childRequests.pop_front();
  }
  if (!childRequests.empty()) StepHead();
  // Also ends an empty chain, as a success, on its first step.
  if (childRequests.empty()) error ? Fail(error) : Success();
}

void AsyncRequestChain::StepHead() {
  const Request head = childRequests.front();
  head->Start();
  if (head->MoveNext()) return;
  childRequests.pop_front();
  if (!error) error = head->Error();
}

}  // namespace VantorStudios::VantorSDK::Internal
