/*
 * Steps the request at the front of a queue and raises events as requests are scheduled, started
 * and completed. Handlers may change the queue, so each loop looks at the front afresh.
 */
#include "platform/requests/AsyncRequestScheduler.h"

namespace VantorStudios::VantorSDK::Internal {

void AsyncRequestScheduler::Schedule(Request request) {
  if (!request) return;
  requestQueue.push_back(request);
  OnRequestScheduled(*request);
}

void AsyncRequestScheduler::Update() {
  if (requestQueue.empty()) return;
  while (!requestQueue.empty()) {
    const Request head = requestQueue.front();
    if (head->IsWaiting()) {
      head->Start();
      OnRequestStarted(*head);
    }
    // A request that ends in its step lets the next one start in the same call.
    if (head->MoveNext()) return;
    // Its completion may have aborted the whole queue.
    if (requestQueue.empty() || requestQueue.front() != head) continue;
    requestQueue.pop_front();
    OnRequestCompleted(*head);
  }
  OnQueueCompleted();
}

void AsyncRequestScheduler::AbortAll() {
  while (!requestQueue.empty()) {
    const Request head = requestQueue.front();
    // Removed before it fails, so listeners no longer find it queued. Whatever they schedule
    // meanwhile is failed by this loop too.
    requestQueue.pop_front();
    head->Fail(std::make_exception_ptr(AsyncRequestAbortException()));
    OnRequestCompleted(*head);
  }
  // Raised even if the queue was empty, unlike in `Update`.
  OnQueueCompleted();
}

}  // namespace VantorStudios::VantorSDK::Internal
