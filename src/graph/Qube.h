#pragma once

#include <array>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "graph/ByteQube.h"
#include "graph/VoxelType.h"
#include "modules/kit/OrientedModule.h"

namespace Isleforge::Graphs {

/// How solid the town is at a point, from 0 to 1, and which way its surface faces there (not of unit length).
struct NormalCoverage {
  float3 normal{0};
  float coverage = 0;
};

/// A cell: the box of one square at one level, which shows one module. Its bottom corners are the voxels one below its
/// level (water at level 0), its top corners those at its level. Its children are the builder's module containers.
class Qube : public Component {
 public:
  /// Faces 0 to 3 are the sides, through the square's edges.
  static constexpr int faceBelow = 4, faceAbove = 5, faceCount = 6;
  static constexpr uint8_t sideFaces = 0b001111, allFaces = 0b111111;

  /// The neighbour across a face.
  struct Relation {
    static const Relation empty;
    bool operator==(const Relation&) const = default;

    Qube* qube = nullptr;
    int8_t indexInOther = -1;  ///< The number that the neighbour gives the shared face.
  };

  /// The neighbours by face. Another index than 0 to 5 throws `std::out_of_range`.
  struct Relation6 {
    Relation& operator[](int face) { return faces.at(face); }
    const Relation& operator[](int face) const { return faces.at(face); }

    std::array<Relation, faceCount> faces;
  };

  bool inTown() const { return parentSquare != nullptr; }
  // These two only of a cell that is in the town.
  Square& square() const { return *parentSquare; }
  int level() const { return levelInSquare; }

  bool empty() const { return possibleModuleListIndex == -1; }
  bool fullyCovered() const { return voxelCount == 255; }

  /// Writes one corner's value and its bit of `voxelCount`.
  void SetCornerValue(int corner, VoxelType value);

  /// `ts` is 0 to 1 inside the cell: x from c0 toward c1, y upward, z from c0 toward c3.
  NormalCoverage SampleNormalCoverage(float3 ts) const;
  /// At the centre.
  float3 GetNormal() const { return SampleNormalCoverage(float3(0.5f)).normal; }

  Square* parentSquare = nullptr;
  uint8_t levelInSquare = 0;
  uint8_t voxelCount = 0;  ///< A mask, in spite of its name: bit k is set when corner k holds a voxel or water.
  uint8_t sideVariationMask = 0;
  uint8_t decorSideVariationMask = 0;
  int32_t shadowIndex = -1;
  int32_t possibleModuleListIndex = 0;
  uint32_t existanceIndex = 0;  ///< Goes up when the cell leaves the town or comes back: even in it, odd while spare.
  uint16_t lastFillIndex = 0;
  uint16_t lastPropagation = 0;
  float cost = 0;
  ByteQube cornerValues{ToByte(VoxelType::Empty)};
  bool awaitingRebuilding = false;
  bool awaitingGrass = false;
  bool awaitingGraphUpdate = false;
  bool awaitingModuleClearing = false;
  /// What the builder last applied, if that still stands and no corner has changed since.
  OrientedModule appliedModule = OrientedModule::empty;
  std::vector<OrientedModuleSides> possibleModules;  ///< The solver's candidates, cheapest first.
};

inline const Qube::Relation Qube::Relation::empty;

}  // namespace Isleforge::Graphs
