#pragma once

#include <array>

#include "utility/HexMath.h"
#include "utility/Triplet.h"
#include "world/Isleforge.h"

namespace Isleforge::Quads::GridGeneration {

struct GridConstants {
  static constexpr float planeToHex = 8.22f;
  static constexpr float hexToPlane = 0.121654496f;
  static constexpr int hexDistance = 72;    ///< The radius of a patch, in hex units.
  static constexpr int centroidScale = 32;  ///< Patches from one centroid to the next.
  static constexpr int bitExtent = 84;      ///< How far round the town the grid is wanted, in hex units.
  static constexpr int relaxIterations = 64;
  static constexpr float diagonal = 0.70710677f;  ///< Half that of a unit square.
  static constexpr float bitRadius = 10.510949f;  ///< How far a relaxed patch reaches, in plane units.
};

/// The fixed lattices under the grid. Patches are hexagons that tile the plane, a cluster lies where three of them
/// meet, and every 32nd patch is a centroid. Saved towns depend on every function here; all division truncates toward
/// zero.
struct GridLattice {
  static float2 HexToPlane(float3 hex) { return HexMath::HexToPlane(hex) * GridConstants::hexToPlane; }
  static float2 HexToPlane(float2 hex) { return HexToPlane(HexMath::GetHex3(hex)); }
  static float2 HexToPlane(int3 hex) { return HexToPlane(float3(hex)); }
  static float2 HexToPlane(int2 hex) { return HexToPlane(float2(hex)); }
  static float3 PlaneToHex(float2 plane) { return HexMath::PlaneToHex(plane * GridConstants::planeToHex); }
  /// The unsigned angle between two directions of the plane, in degrees; 0 if either is zero.
  static float Angle(float2 a, float2 b);

  /// From a patch's centre to one of its corners, which count clockwise and wrap round.
  static int2 GetClusterOffset(int corner = 0);
  /// The centre of the patch that the hex spiral reaches after that many steps.
  static int2 GetStartingHex(int onionIndex);

  /// The centre of the patch that holds the point.
  static int3 HexToPatchHex(float3 hex);
  static int2 HexToPatchHex(int2 hex);
  /// The one to three patches that hold a vertex; bit i of `mask` is set when slot i is one of them.
  static void HexToPatchHexes(int3 hexPos, Triplet<int3>& patchPositions, uint8_t& mask);
  /// Whether a vertex lies on the outline of a patch.
  static bool IsBorder(int2 hexPos);

  /// From a cluster to the first of its patches.
  static int2 GetPatchOffset(int2 clusterPos);
  /// The centres of a cluster's patches, in slot order.
  static std::array<int2, 3> GetClusterPatches(int2 clusterPos);
  /// The nearest cluster; for the origin, the origin.
  static int3 GetClosestClusterPos(int3 hex);

  static int3 HexToGridCentroid(int3 hex);
};

}  // namespace Isleforge::Quads::GridGeneration
