#pragma once

#include "art/kit/parts/Draft.h"

// The kit's vocabulary. Each function is called for all eight sides of every plan, and draws what applies there.
namespace Isleforge::Kit {

/// Quay walls, coping, steps and what stands in the water before them.
void DrawQuay(const SideDraft& side);
/// Paving, lawns, and terraces with their parapets.
void DrawFloor(const SideDraft& side);
/// House walls with their plinths, string courses and party walls.
void DrawWalls(const SideDraft& side);
/// The half storey below a steeple: a belfry, or the lantern room and gallery of a lighthouse.
void DrawTowerTop(const SideDraft& side);
/// Pitched roofs, spires and steeples.
void DrawRoof(const SideDraft& side);
/// Vaults, timber ceilings, brackets and posts.
void DrawUnderside(const SideDraft& side);

/// How the quay's wall, and whatever follows it, ends at the centre of the cell.
End QuayJoint(const Side& side);

/// What lies at the foot of this side's upper wall.
Site::Ground GroundBefore(const Side& side);
Site::Ground GroundOf(Top top);

}  // namespace Isleforge::Kit
