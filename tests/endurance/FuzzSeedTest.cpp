/*
 * Feeds each stored seed, and then empty input, to every fuzz target and expects that nothing is
 * thrown.
 */
#include <gtest/gtest.h>

#include "engine/host/Assets.h"
#include "support/endurance/FuzzTargets.h"

namespace Isleforge {

/// Names the tests.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

using FuzzSeeds = testing::TestWithParam<FuzzTarget>;

TEST_P(FuzzSeeds, AndEarlierFindsDoNoHarm) {
  const FuzzTarget::Feed feed = GetParam().open();
  // Without seeds the loop below would pass without testing anything.
  ASSERT_FALSE(GetParam().Seeds().empty());
  for (const auto& seed : GetParam().Seeds()) EXPECT_NO_THROW(feed(ToBytes(ReadWholeFile(seed)))) << seed;
  EXPECT_NO_THROW(feed({}));
}

INSTANTIATE_TEST_SUITE_P(, FuzzSeeds, testing::ValuesIn(FuzzTargets().begin(), FuzzTargets().end()));

}  // namespace
}  // namespace Isleforge
