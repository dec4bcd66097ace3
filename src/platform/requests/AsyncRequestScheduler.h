#pragma once

#include <deque>

#include "platform/requests/AsyncRequest.h"

namespace VantorStudios::VantorSDK::Internal {

/// Runs requests one at a time, first in, first out.
class AsyncRequestScheduler {
 public:
  using RequestEventHandler = Event<AsyncRequest&>;

  void Schedule(Request request);

  /// Makes a request and schedules it.
  template <class T, class... Args>
  std::shared_ptr<T> Add(Args&&... args) {
    auto request = std::make_shared<T>(std::forward<Args>(args)...);
    Schedule(request);
    return request;
  }

  /// Once a frame: goes through the queue until a request is still running after its step.
  void Update();
  /// Fails all that have not completed; a waiting one is never started.
  void AbortAll();

  RequestEventHandler OnRequestScheduled;
  RequestEventHandler OnRequestStarted;
  RequestEventHandler OnRequestCompleted;
  Event<> OnQueueCompleted;

 private:
  std::deque<Request> requestQueue;
};

}  // namespace VantorStudios::VantorSDK::Internal
