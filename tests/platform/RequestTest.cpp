/*
 * Steps a request scheduler by hand, one Update at a time, to pin down order, failure and
 * abortion. Requests queue up and one runs until it succeeds or fails; an exception in OnStarted
 * becomes its error message. The empty request stays open until the test ends it, while the
 * completed one succeeds once it is started.
 */
#include "platform/PlatformFixture.h"
#include "platform/requests/AsyncRequestChain.h"
#include "platform/requests/AsyncRequestScheduler.h"
#include "platform/requests/SimpleRequests.h"

namespace VantorStudios::VantorSDK {
namespace {

struct Throwing : AsyncRequest {
  void OnStarted() override { throw std::runtime_error("broke"); }
};

TEST(Requests, RunOneAtATimeInOrder) {
  TestEngine engine;
  AsyncRequestScheduler scheduler;
  int drained = 0;
  scheduler.OnQueueCompleted.Add([&] { ++drained; });
  const auto slow = scheduler.Add<EmptyAsyncRequest>();
  const auto broken = scheduler.Add<Throwing>();
  const auto quick = scheduler.Add<CompletedAsyncRequest>();

  scheduler.Update();
  // Not started yet, as the open request at the front holds up the queue.
  EXPECT_TRUE(quick->MoveNext());
  EXPECT_TRUE(quick->IsWaiting());

  slow->Success();
  // The first outcome stands, and a later one is ignored.
  slow->Fail("too late");
  scheduler.Update();
  scheduler.Update();
  EXPECT_TRUE(slow->succeeded());
  EXPECT_EQ(broken->errorMessage(), "broke");
  EXPECT_TRUE(quick->succeeded());
  EXPECT_EQ(drained, 1);
}

TEST(Requests, AChainRunsOnlyItsCallbacksAfterAFailure) {
  TestEngine engine;
  AsyncRequestScheduler scheduler;
  const auto skipped = std::make_shared<CompletedAsyncRequest>();
  std::string seen;
  const auto chain = std::make_shared<Throwing>()
                         ->ContinueWith([&](AsyncRequest& parent) { seen = parent.errorMessage(); })
                         ->Continue(skipped);
  scheduler.Schedule(chain);

  // The first update runs Throwing alone. The next two get past the callback, which hears of the
  // failure, and the last request, which is left unstarted.
  scheduler.Update();
  EXPECT_EQ(seen, "") << "one child a step";
  scheduler.Update();
  scheduler.Update();
  EXPECT_EQ(seen, "broke");
  EXPECT_TRUE(skipped->IsWaiting());
  EXPECT_EQ(chain->errorMessage(), "broke");
}

TEST(Requests, AbortingFailsTheWaitingUnstartedAndALateListenerStillHears) {
  TestEngine engine;
  AsyncRequestScheduler scheduler;
  const auto running = scheduler.Add<EmptyAsyncRequest>();
  const auto waiting = scheduler.Add<CompletedAsyncRequest>();
  scheduler.Update();
  // Abort leaves an unstarted request waiting; it is over once AbortAll has run.
  waiting->Abort();
  EXPECT_TRUE(waiting->IsWaiting());

  scheduler.AbortAll();
  EXPECT_EQ(running->errorMessage(), "Request manualy aborted");
  EXPECT_EQ(waiting->errorMessage(), "Request manualy aborted");
  bool heard = false;
  // The request is already over, so the listener is called on the spot.
  waiting->WhenComplete([&] { heard = true; });
  EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace VantorStudios::VantorSDK
