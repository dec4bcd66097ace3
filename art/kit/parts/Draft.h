#pragma once

#include <array>
#include <vector>

#include "art/kit/Site.h"
#include "art/kit/plan/CellPlan.h"
#include "art/kit/shapes/Dimensions.h"
#include "art/kit/shapes/Pen.h"

namespace Isleforge::Kit {

/// The meshes of one column.
enum class Sheet : uint8_t {
  Lower,      ///< In the lower block's colour.
  Upper,      ///< In the upper block's colour. At sea level the shore follows its edges at the waterline.
  Fittings,   ///< Stone, wood and iron that belong to no block and make no shore.
  Submerged,  ///< Below the waterline.
  Flat,       ///< Single polygons that are seen from both sides.
};
inline constexpr int sheetCount = 5;

/// A module as it is being drawn. Each column has its own sketches, in the frame of its leading side, so that equal
/// columns of different modules come out as one mesh.
struct Draft {
  void Clear();

  std::array<std::array<Sketch, sheetCount>, 4> sketches;  ///< By the leading side's orientation, then by sheet.
  std::vector<Site> sites;
};

/// Draws one side of a cell into a draft, in that side's frame.
class SideDraft : public Side {
 public:
  SideDraft(const Side& side, Draft& draft) : Side(side), draft(draft) {}

  Pen On(Sheet sheet) const;
  Pen On(Layer layer) const { return On(layer == Layer::Lower ? Sheet::Lower : Sheet::Upper); }

  /// Records a site of the column's block in that layer. A site faces out of the wall unless it says otherwise.
  Site& Mark(Site::Kind kind, Layer layer, float3 position, float3 facing = {-1, 0, 0}) const;

 private:
  Draft& draft;
};

/// How a moulding along this side's wall ends at the centre of the cell: mitred if the wall that follows carries it
/// too, otherwise capped.
End JointOf(const Side& side, Layer layer, bool (*carries)(const Side&), Paint capPaint = Surface::Trim);

/// Sweeps this side's share of a roof or a vault, whose section starts from the sides for which `starts` holds. Two
/// such sides meet in a hip; none makes a valley that starts from the centre.
void SweepQuarter(const Side& side, const Pen& pen, Section section, bool (*starts)(const Side&));

/// The column's whole quarter at floor level, facing up or down. Only the leading side draws it.
void DrawLevel(const Side& side, const Pen& pen, Paint paint, float3 facing);

}  // namespace Isleforge::Kit
