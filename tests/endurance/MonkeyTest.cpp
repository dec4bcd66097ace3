/*
 * Lets a seeded monkey play and restart the game, then checks its tallies, so that a run which
 * hardly did anything cannot pass.
 */
#include "support/endurance/Monkey.h"

#include <gtest/gtest.h>

namespace Isleforge {
namespace {

using MonkeyRun = testing::TestWithParam<int>;

// tools/monkey plays for longer, and for any seed.
TEST_P(MonkeyRun, BreaksNothing) {
  Monkey monkey(GetParam());
  monkey.Play(2000);
  monkey.Restart();
  EXPECT_GT(monkey.tally.edits, 10);
  EXPECT_GT(monkey.tally.presses.size(), 15u) << "it should have found its way into the menus";
  EXPECT_GT(monkey.tally.loads, 0) << "it should have switched towns";
  EXPECT_GT(monkey.machine.files.failureCount(), 0) << "storage should have failed under it";
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyRun, testing::Values(1, 2));

}  // namespace
}  // namespace Isleforge
