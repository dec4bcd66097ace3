#pragma once

#include "dressing/shore/ShoreBand.h"
#include "utility/ListPool.h"

namespace Isleforge {

/// Turns a band whose vertices all lie on the waterline into a beach: the outer line moves out to sea and is rounded
/// off, and the inner line rises against the quay as far as a gentle slope allows.
class BeachShaper {
 public:
  explicit BeachShaper(ShoreBand& band);

  void Shape();

 private:
  void SmoothCoverage();
  void PushOut();
  void SmoothOuterLine();
  void RepairFold(int firstEntry);
  void RelaxTriangle(int firstEntry, bool keepWidth);
  void LimitSlope(int firstEntry);
  void ApplyMoves();

  ShoreBand& band;
  std::vector<float3>& verts = band.verts;
  std::vector<int>& tris = band.tris;
  // One for each shore point.
  PooledList<float3> outward;
  PooledList<float3> moves;
};

}  // namespace Isleforge
