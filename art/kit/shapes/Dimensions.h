#pragma once

// The heights and offsets that several parts of the kit share, in raw units: 254 to a block.
namespace Isleforge::Kit {

/// Where one storey ends and the next begins: floors, ceilings and the tops of walls.
inline constexpr float floorY = -20;
/// The top of a ridge cap. Stepped gables and party walls rise a little higher.
inline constexpr float ridgeY = 119;
/// The sea, in a cell at sea level. The shore is found from edges at this height.
inline constexpr float waterY = 25;

/// How far the quay's coping stands out from the block, and the radius of its corners there.
inline constexpr float copingOut = 31;
inline constexpr float quayRadius = 36;

/// How far the eaves of a steeple stand out where they pass from one cell up into the next.
inline constexpr float steepleOut = 21;

inline constexpr float partyWallHalfWidth = 6;

/// The x and z of a post's axis.
inline constexpr float postAt = 30;

}  // namespace Isleforge::Kit
