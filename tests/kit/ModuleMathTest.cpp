/*
 * Pins down the numbers that the kit's lookup code rests on: hashes and orientations of corner
 * cubes, the orientation tables, keys for corners and module pairs, side profiles and packed
 * records. The expected values are written out as literals, so renumbering an orientation or
 * changing a hash shows up here. The cases are independent and share no state.
 */
#include "modules/kit/ModuleMath.h"

#include <gtest/gtest.h>

#include "modules/kit/OutlineUv.h"
#include "modules/kit/PropPlacement.h"

namespace Isleforge {
namespace {

using namespace ModuleMath;

// The cost is INT32_MIN plus each value times 127 to the power of its index, wrapping at 32 bits.
// Values 2 and 1 give 2 + 127 = 129; a 1 at index 7 adds 127^7, which wraps to 1415234431.
TEST(ByteQube, HashesInBase127AndGuardsItsIndexer) {
  EXPECT_EQ(ByteQube().cost(), INT32_MIN);
  EXPECT_EQ(ByteQube(2, 1, 0, 0, 0, 0, 0, 0).cost(), INT32_MIN + 129);
  EXPECT_EQ(ByteQube(0, 0, 0, 0, 0, 0, 0, 1).cost(), 1415234431);
  EXPECT_THROW(ByteQube()[8], std::out_of_range);
  EXPECT_THROW(ByteQube()[-1], std::out_of_range);
  EXPECT_EQ(ByteQube::mirror.ToString(), "ByteQube (3 2 1 0 / 7 6 5 4)");
}

TEST(ByteQube, OrientationsFlipThenTipThenMirrorThenTurn) {
  const ByteQube cube(3, 1, 4, 1, 5, 9, 2, 6);
  const ByteQube tipped = cube.GetOriented(ByteQube::upsideDown).GetOriented(ByteQube::tipForward);
  EXPECT_EQ(cube.GetOrientedForward(24 + 8 + 4 + 1),
            tipped.GetOriented(ByteQube::mirror).GetOriented(ByteQube::rotateForward));
  EXPECT_EQ(cube.GetOrientedBackward(48 + 9),
            cube.GetOriented(ByteQube::tipBackward).GetOriented(ByteQube::rotateBackward));

  // The 1 at index 2 costs 127^2 = 16129 above the minimum, but only 1 at index 0. Two turns take
  // it there; a mirrored orientation could too, and the lower number is expected.
  const ByteQube::Optimal optimal = ByteQube(0, 0, 1, 0, 0, 0, 0, 0).GetOptimalOrientation();
  EXPECT_EQ(optimal.byteQube, ByteQube(1, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(optimal.orientation, 2);
}

// From 4 on, a point is turned first and then has its z negated: for 5, (1, 2, 3) turns to (-3, 2,
// 1) and ends as (-3, 2, -1).
TEST(ModuleMath, OrientationsAreNumberedAsLibrariesExpect) {
  struct Case {
    int index;
    int3 image;
    ByteQube cornerTransform1, sideTransform;
  };
  for (const Case& test : {Case{1, {-3, 2, 1}, {1, 2, 3, 0, 5, 6, 7, 4}, {1, 2, 3, 0, 3, 0, 1, 2}},
                           Case{4, {1, 2, -3}, {3, 2, 1, 0, 7, 6, 5, 4}, {2, 1, 0, 3, 2, 1, 0, 3}},
                           Case{5, {-3, 2, -1}, {2, 1, 0, 3, 6, 5, 4, 7}, {1, 0, 3, 2, 1, 0, 3, 2}},
                           Case{7, {3, 2, 1}, {0, 3, 2, 1, 4, 7, 6, 5}, {3, 2, 1, 0, 3, 2, 1, 0}}}) {
    const Orientation& orientation = orientations[test.index];
    EXPECT_EQ(orientation.MultiplyPoint({1, 2, 3}).raw(), test.image);
    EXPECT_EQ(orientation.cornerTransform1, test.cornerTransform1);
    EXPECT_EQ(orientation.sideTransform, test.sideTransform);
    EXPECT_EQ(orientation.inverted, test.index >= 4);
  }
  // The column is applied first, then the row: mirroring with 4 and then turning with 1 gives 7,
  // hence the 7 at [1][4].
  EXPECT_EQ(orientationMulLookup[1], (std::array<uint8_t, 8>{1, 2, 3, 0, 7, 4, 5, 6}));
  EXPECT_EQ(orientationMulLookup[6], (std::array<uint8_t, 8>{6, 7, 4, 5, 2, 3, 0, 1}));
  EXPECT_EQ(orientationInverseLookup, (std::array<uint8_t, 8>{0, 3, 2, 1, 4, 5, 6, 7}));
  EXPECT_EQ(cornerLinkLookup[3], (std::array<int, 8>{2, 8, 13, 0, 18, 19, 20, 21}));
}

// A corner with no edge to an 18 becomes 16, and the colours left are numbered as they first
// appear. In the second case the corners beside the 18 are 0, 5 and 7, so 9, 2 and 4 become 0, 1
// and 2.
TEST(ModuleMath, KeysHideCoveredCornersAndRenumberColors) {
  EXPECT_EQ(GetIndexedMaterials({7, 7, 3, 18, 3, 7, 15, 16}), ByteQube(0, 0, 1, 18, 1, 0, 15, 16));
  EXPECT_EQ(GetCornerKey({9, 9, 9, 4, 18, 2, 2, 4}), ByteQube(0, 16, 16, 16, 18, 1, 16, 2));
  EXPECT_EQ(GetCornerKey({15, 15, 15, 15, 1, 2, 3, 4}), anyByteQube);
  EXPECT_EQ(GetMaterialCount({3, 3, 12, 12, 12, 15, 18, 0}), 3);
}

TEST(ModuleMath, PairKeysIgnoreOrderButNotOrientation) {
  const OrientedModule a{3, 0x11}, b{900, 0x12};
  EXPECT_EQ(GetBidirectionalHash(a, b), GetBidirectionalHash(b, a));
  EXPECT_NE(GetBidirectionalHash(a, b), GetBidirectionalHash(a, {900, 0x13}));
  EXPECT_NE(GetDoubleHash(a, b), GetDoubleHash(b, a));
}

// For face 4 the second id is dropped: 7 is kept, 8 is not, and adding the copy doubles it to 14.
TEST(SideProfile, LevelFacesHaveOneId) {
  SideProfile profile;
  profile.Set(2, 5, 6);
  profile.Set(4, 7, 8);
  profile.Add(SideProfile(profile));
  EXPECT_EQ(profile, (SideProfile{.v20 = 10, .v21 = 12, .v4 = 14}));
  EXPECT_EQ(profile.Get1(4), 14);
  EXPECT_THROW(profile.Get0(6), std::out_of_range);
}

TEST(KitRecords, PackedFieldsLeaveEachOtherAlone) {
  OrientedModule module{0, 0x32};
  module.SetOrientation(5);
  EXPECT_EQ(module.flags, 0x35);

  // The refused SetX leaves the byte as it was, with both coordinates intact.
  OutlineUv outline;
  outline.SetY(-1);
  outline.SetX(1);
  EXPECT_THROW(outline.SetX(2), std::out_of_range);
  EXPECT_EQ(outline.b, 6);
  EXPECT_EQ(outline.uv(), float2(1, -1));

  PropPlacement placement;
  // Angles wrap and are rounded: -90 becomes 270, and 359.9 rounds to a full turn, which is 0.
  placement.SetRotation({-90, 359.9f, 45});
  EXPECT_EQ(placement.rotation(), float3(270, 0, 45));
}

}  // namespace
}  // namespace Isleforge
