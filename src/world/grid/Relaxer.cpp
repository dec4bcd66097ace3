/*
 * Turns the quads of a mesh toward squares of one size. A sweep first adds up the moves that the
 * quads want for their corners and only then applies them, so that its quads all judge the same
 * positions. The caller holds the step count, which lets a later call go on from there.
 */
#include "world/grid/Relaxer.h"

#include "utility/ExtraMath.h"
#include "world/grid/GridLattice.h"

namespace Isleforge::Quads::GridGeneration {

void Relaxer::Relax(std::span<float2> positions, std::span<const int> corners, uint8_t& steps,
                    StepPredicate keepGoing) {
  // The buffer only grows, and its new entries start at zero as a sweep expects.
  if (deltas.size() < positions.size()) deltas.resize(positions.size(), float2(0));
  for (; steps < GridConstants::relaxIterations && keepGoing(); ++steps) Sweep(positions, corners);
}

void Relaxer::Sweep(std::span<float2> positions, std::span<const int> corners) {
  using namespace ExtraMath;
  constexpr float pull = 0.4f;

  for (size_t first = 0; first < corners.size(); first += 4) {
    const int* quad = &corners[first];
    const float2 p0 = positions[quad[0]], p1 = positions[quad[1]], p2 = positions[quad[2]], p3 = positions[quad[3]];
    const float2 centre = (p0 + p1 + p2 + p3) * 0.25f;

    // The four corners, turned onto the first, give the way that the square should face.
    float2 arm = (p0 - centre) + Rotate2D270(p1 - centre) + Rotate2D180(p2 - centre) + Rotate2D90(p3 - centre);
    arm = arm * (1 / glm::length(arm)) * GridConstants::diagonal;

    deltas[quad[0]] += centre + arm - p0;
    deltas[quad[1]] += centre + Rotate2D90(arm) - p1;
    deltas[quad[2]] += centre + Rotate2D180(arm) - p2;
    deltas[quad[3]] += centre + Rotate2D270(arm) - p3;
  }
  // Emptying each sum here readies the buffer for the next sweep.
  for (size_t i = 0; i < positions.size(); ++i) positions[i] += pull * std::exchange(deltas[i], float2(0));
}

}  // namespace Isleforge::Quads::GridGeneration
