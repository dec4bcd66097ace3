/*
 * Checks that a village with flying and landing birds runs its frames without touching the heap.
 * The replaced operators count each allocation made through them, and the test compares the count
 * before and after.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "dressing/life/Bird.h"
#include "support/TestGame.h"

// This program counts what it allocates, which is why these tests have a folder of their own.
namespace {
// One counter for each thread, so the test sees only what its own thread allocates.
thread_local int64_t allocations = 0;
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // malloc may return null for zero bytes, which would look like a failure.
  return std::malloc(std::max<size_t>(size, 1));
}
void* operator new(size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace Isleforge {
namespace {

TEST(Rest, FramesAllocateNothingWhileTheFlocksFlyAndLand) {
  TestGame game;
  game.machine.clock.frameStep = 0.05;
  game.LoadSample("village");
  game.runtime.drawing = true;
  game.Wait(3);
  BirdFlock& flock = *game.world.flock;
  ASSERT_FALSE(flock.birds.empty());
  flock.UprootAllBirds();
  game.Wait(3);

  const int64_t before = allocations;
  // Proves that the counting operators are really the ones in use.
  ASSERT_GT(before, 0);
  game.RunUntil([&] { return flock.assignedBirdsCount > 0; }, 50000);
  game.Wait(40);
  EXPECT_EQ(allocations - before, 0);
}

}  // namespace
}  // namespace Isleforge
