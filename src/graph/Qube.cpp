/*
 * Keeps a cell's corner values in step with its solidity mask, and turns that mask into a smooth
 * coverage and surface direction at a point inside the cell. Sampling reads the mask and not the
 * corner values, so a corner has to be written through the setter, which updates both.
 */
#include "graph/Qube.h"

#include "graph/Square.h"
#include "utility/Bitwise.h"

namespace Isleforge::Graphs {

void Qube::SetCornerValue(int corner, VoxelType value) {
  cornerValues[corner] = ToByte(value);
  appliedModule = OrientedModule::empty;
  Bitwise::SetBit(voxelCount, corner, value != VoxelType::Empty);
}

NormalCoverage Qube::SampleNormalCoverage(float3 ts) const {
  if (fullyCovered()) return {float3(0), 1};
  if (voxelCount == 0) return {};

  const auto solid = [this](int corner) { return Bitwise::IsBitSet(voxelCount, corner) ? 1.f : 0.f; };
  // How strongly an edge points from its solid end to its empty one; `s` is the coordinate along it.
  const auto drop = [&](int from, int to, float s) { return (solid(from) - solid(to)) * 2 * s * (1 - s); };
  const float x = ts.x, y = ts.y, z = ts.z;
  const std::array<float, 4> columnWeights = {(1 - x) * (1 - z), x * (1 - z), x * z, (1 - x) * z};

  // With only the bottom four corners solid, the centre gives a coverage of 4 * 0.25 * 0.5 = 0.5
  // and a normal.y of 0.5, so the surface faces up.
  NormalCoverage sample;
  for (int k = 0; k < 4; ++k) {
    sample.coverage += columnWeights[k] * (solid(k) * (1 - y) + solid(k + 4) * y);
    sample.normal.y += columnWeights[k] * drop(k, k + 4, y);
  }
  const auto alongSide = [&](int from, int to, float s) {
    return drop(from, to, s) * (1 - y) + drop(from + 4, to + 4, s) * y;
  };
  const Square& frames = square();
  sample.normal +=
      float3(frames.m0[0]) * (alongSide(0, 1, x) * (1 - z)) + float3(frames.m2[0]) * (alongSide(3, 2, x) * z);
  sample.normal +=
      float3(frames.m0[2]) * (alongSide(0, 3, z) * (1 - x)) + float3(frames.m1[2]) * (alongSide(1, 2, z) * x);
  return sample;
}

}  // namespace Isleforge::Graphs
