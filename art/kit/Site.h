#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "world/Isleforge.h"

namespace Isleforge::Kit {

/// A place on a module where a prop could go. Lengths are raw units, 254 to a block, and the cell runs from −127 to
/// 127. A site on a face between two cells is given by one of them only. Modules are turned but never mirrored.
struct Site {
  enum class Kind : uint8_t {
    /// The foot of the middle of one side of a block, on the cell's face. The wall is 254 wide and a storey 254 high,
    /// of which a plinth may take the lowest 30 and a cornice the highest 40.
    Wall,
    /// The foot of the line where two blocks' walls run on into each other. Where `colorChanges` a party wall stands
    /// 4 out and 6 to each side.
    WallJoint,
    WallCorner,  ///< The foot of an outer corner; it faces along the diagonal.
    /// On a wall, under a vault or brackets that hide the top 107 of its storey. It lies above a `Wall` of the cell
    /// below.
    Springing,
    Gable,   ///< The middle of a gable wall, with room for a window 56 across.
    Dormer,  ///< The middle of a dormer's front, with room for a window 40 wide and 44 high.
    Ridge,   ///< On a ridge cap, facing along it.
    Slope,   ///< High on a roof slope, facing down it. The roof falls by 1 for each 1 forward.
    /// The tip of a roof that slopes away all round. It is on the cell's upright edge and every cell there gives it:
    /// the prop placer keeps one.
    Apex,
    SteepleTip,     ///< Like `Apex`, on the tall, sharp roof of a tower.
    LighthouseTip,  ///< The same on a tower that stands free for six storeys, over the glazed lantern room and gallery
                    ///< that the kit gives it.
    Floor,          ///< The middle of a column's paving, garden or terrace; it faces away from a wall if `byWall`.
    FloorCenter,    ///< The middle of a block's paving, garden or terrace, on the cell's upright edge like `Apex`.
    QuayEdge,       ///< On the paving just inside the railing, facing the water.
    Perch,      ///< The top of a parapet, a railing, a stepped gable or a mooring post. A parapet's is on a `Terrace`.
    Ceiling,    ///< The crown of a vault or the middle of a timber ceiling, on the cell's upright edge like `Apex`.
    Unpropped,  ///< Under a corner of an overhang that no post can reach: the place for a propeller.
  };

  /// What lies in front of a wall, or what a floor is.
  enum class Ground : uint8_t {
    Air,
    Ledge,  ///< The quay's coping, 31 wide, and then the water.
    Paving,
    Garden,
    Terrace,
    Gutter,  ///< A roof that slopes down to the wall's foot.
    Roof,    ///< A roof whose ridge meets the wall 139 above its foot.
  };

  Kind kind;
  float3 position;
  float3 facing{0, 0, -1};  ///< Level, of length 1.
  Ground ground = Ground::Air;
  bool groundFloor = false;  ///< A wall of the storey that stands on the quay.
  bool colorChanges = false;
  bool byWall = false;
  int corner = -1;  ///< The module corner of the block that the site belongs to.
};

}  // namespace Isleforge::Kit
