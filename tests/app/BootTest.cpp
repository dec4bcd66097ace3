/*
 * Starts and ends two games in a row to show that the first leaves nothing behind.
 */
#include <gmock/gmock.h>

#include "support/TestGame.h"
#include "world/BootMaster.h"

namespace Isleforge {
namespace {

TEST(Boot, GamesFollowOneAnotherInOneProcess) {
  for (int run = 0; run < 2; ++run) {
    // Outlives the game, so its log also holds errors from the shutdown.
    TestMachine machine;
    {
      TestGame game(machine);
      EXPECT_TRUE(game.world.live());
    }
    EXPECT_EQ(BootMaster::instance, nullptr);
    EXPECT_THAT(machine.log.errors, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace Isleforge
