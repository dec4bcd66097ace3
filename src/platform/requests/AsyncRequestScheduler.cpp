#include "platform/requests/AsyncRequestScheduler.h"

namespace VantorStudios::VantorSDK::Internal {

void AsyncRequestScheduler::Schedule(Request request) {
  if (!request) return;
  requestQueue.push_back(request);
  onRequestScheduled(*request);
}

void AsyncRequestScheduler::Update() {
  if (requestQueue.empty()) return;
  while (!requestQueue.empty()) {
    const Request head = requestQueue.front();
    if (head->isWaiting()) {
      head->Start();
      onRequestStarted(*head);
    }
    if (head->MoveNext()) return;
    // Its completion may have aborted the whole queue.
    if (requestQueue.empty() || requestQueue.front() != head) continue;
    requestQueue.pop_front();
    onRequestCompleted(*head);
  }
  onQueueCompleted();
}

void AsyncRequestScheduler::AbortAll() {
  while (!requestQueue.empty()) {
    const Request head = requestQueue.front();
    requestQueue.pop_front();
    head->Fail(std::make_exception_ptr(AsyncRequestAbortException()));
    onRequestCompleted(*head);
  }
  onQueueCompleted();
}

}  // namespace VantorStudios::VantorSDK::Internal
