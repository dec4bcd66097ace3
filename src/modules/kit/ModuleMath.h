#pragma once

#include <array>

#include "modules/kit/Orientation.h"
#include "modules/kit/OrientedModule.h"

/// The fixed geometry of a cell. Corners 0 to 3 are the bottom ring at (x, z) = (−, −), (+, −), (+, +), (−, +), with
/// corner k + 4 above corner k. Side s runs through corners s and s + 1; face 4 is the bottom and face 5 the top.
namespace Isleforge::Modules::ModuleMath {

inline constexpr uint8_t voxelMaterialCount = 15;
inline constexpr uint8_t groundByte = 15;
inline constexpr uint8_t anyByte = 16;
inline constexpr uint8_t waterByte = 17;
inline constexpr uint8_t emptyByte = 18;
inline constexpr ByteQube anyByteQube{anyByte};

inline constexpr int uprightOrientationCount = ByteQube::uprightOrientationCount;

/// Each corner's three neighbours along the cell's edges.
inline constexpr ByteQube qubeForward = ByteQube::rotateBackward;
inline constexpr ByteQube qubeBackward = ByteQube::rotateForward;
inline constexpr ByteQube qubeUpsideDown = ByteQube::upsideDown;

// These are built before `main`: do not read them from another file's static initialiser.
extern const std::array<SbyteFloat3, 8> corners;
/// Frame s maps face s onto the plane z = 0, in raw signed-byte units.
extern const std::array<int4x4, 6> sideMatrices;
/// Four quarter turns, then the same mirrored.
extern const std::array<Orientation, 8> orientations;
extern const std::array<std::array<uint8_t, 8>, 8> orientationMulLookup;
extern const std::array<uint8_t, 8> orientationInverseLookup;
extern const std::array<std::array<int, 8>, 8> cornerLinkLookup;

/// The orientation that is `b`, then `a`.
inline uint8_t MulOrientations(int a, int b) { return orientationMulLookup[a][b]; }
inline uint8_t InvertOrientation(int orientation) { return orientationInverseLookup[orientation]; }
Orientation Mul(const Orientation& parent, const Orientation& child);

/// The bit of a pair of corners in `Module::cornerLinks`.
inline int GetCornerLinkIndex(int cornerA, int cornerB) { return cornerLinkLookup[cornerA][cornerB]; }
inline bool AreCornersLinked(int cornerA, int cornerB, int link) {
  return link >> GetCornerLinkIndex(cornerA, cornerB) & 1;
}

/// Turns every filled corner with no empty neighbour into `anyByte`.
ByteQube MarkHiddenCornersAmbigous(const ByteQube& byteQube);
/// Renumbers the colours in order of first appearance.
ByteQube GetIndexedMaterials(const ByteQube& materials);
/// The key under which the library files the modules for a cell's corner values.
inline ByteQube GetCornerKey(const ByteQube& values) { return GetIndexedMaterials(MarkHiddenCornersAmbigous(values)); }
int GetMaterialCount(const ByteQube& materials);

inline int3 MultiplyPoint(const int4x4& m, int3 p) { return int3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]); }
inline int3 MultiplyVector(const int4x4& m, int3 p) { return int3(m[0] * p.x + m[1] * p.y + m[2] * p.z); }
/// These two wrap round in eight bits.
inline SbyteFloat3 MultiplyPoint(const int4x4& m, SbyteFloat3 p) { return SbyteFloat3(MultiplyPoint(m, p.raw())); }
inline SbyteFloat3 MultiplyVector(const int4x4& m, SbyteFloat3 p) { return SbyteFloat3(MultiplyVector(m, p.raw())); }
int3x2 MultiplyBounds(const int4x4& m, const int3x2& bounds);

/// The key of a pair of decorations, the same in either order.
int32_t GetBidirectionalHash(OrientedModule orientedModule0, OrientedModule orientedModule1);
int32_t GetDoubleHash(OrientedModule orientedModule0, OrientedModule orientedModule1);

}  // namespace Isleforge::Modules::ModuleMath
