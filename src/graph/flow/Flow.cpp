/*
 * Relaxes a distance field over the open levels of the town's corners, a step each frame, with a
 * direction beside each distance. A frame commits what the previous one gathered, links the levels
 * within each corner, seeds the targets and then lets the quads near the town offer ways between
 * their corners. Offers read the committed dist and gather in newDist, newDir and denom, so they
 * show only after the next frame's commit.
 */
#include "graph/flow/Flow.h"

#include <numbers>

#include "graph/Graph.h"
#include "graph/flow/FlowProbe.h"
#include "world/WorldMaster.h"
#include "world/grid/GridGenerator.h"

namespace Isleforge::Graphs {
namespace {

// Beyond the town's bounds, in hex units.
constexpr int patchReach = 72;
constexpr int quadReach = 18;

constexpr float faceDiagonal = std::numbers::sqrt2_v<float>;
constexpr float spaceDiagonal = std::numbers::sqrt3_v<float>;

/// One level of one corner of a quad. A level that does not exist is open, but takes no part.
struct FlowCalcData {
  FlowCalcData() = default;
  FlowCalcData(Corner* corner, int level) {
    // A missing corner or level leaves flowData null, which open() and FlowTwoFlows both rely on.
    if (!corner || level >= std::ssize(corner->flowDatas)) return;
    flowData = &corner->flowDatas[level];
    // The record of level 2 stands at height 2.5, the middle of its block.
    pos = ExtraMath::GetXYZfromXZ(corner->planePos(), level + 0.5f);
  }

  bool open() const { return !flowData || !flowData->voxel; }

  FlowData* flowData = nullptr;
  float3 pos{0};
};

using Layer = std::array<FlowCalcData, 4>;

Layer SetupFlowData(const std::array<Corner*, 4>& corners, int level) {
  return {{{corners[0], level}, {corners[1], level}, {corners[2], level}, {corners[3], level}}};
}

bool AllOpen(const Layer& layer) { return std::ranges::all_of(layer, &FlowCalcData::open); }

/// The farther of the two learns from the nearer.
void FlowTwoFlows(const FlowCalcData& a, const FlowCalcData& b, float spacing) {
  if (!a.flowData || !b.flowData) return;
  // The sign of the lead picks the farther end and also turns the direction toward the nearer one.
  // With a at 5, b at 2 and spacing 1, the lead is 3, clamped to 1: a is drawn toward b and
  // offered 2 + 1 = 3. With the distances swapped the lead is -1, and b is drawn toward a.
  const float lead = std::clamp(a.flowData->dist - b.flowData->dist, -spacing, spacing);
  FlowData& farther = lead > 0 ? *a.flowData : *b.flowData;
  const FlowData& nearer = lead > 0 ? *b.flowData : *a.flowData;
  farther.newDir += lead * (b.pos - a.pos) / spacing;
  farther.newDist = std::min(farther.newDist, nearer.dist + spacing);
  ++farther.denom;
}

void FlowWithin(const Layer& layer) {
  // A diagonal crosses the middle of the face, so one solid corner blocks both; an edge needs just
  // its own two ends open.
  if (AllOpen(layer)) {
    FlowTwoFlows(layer[0], layer[2], faceDiagonal);
    FlowTwoFlows(layer[1], layer[3], faceDiagonal);
  }
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    if (layer[i].open() && layer[j].open()) FlowTwoFlows(layer[i], layer[j], 1);
  }
}

void FlowBetween(const Layer& lower, const Layer& upper) {
  const auto columnOpen = [&](int k) { return lower[k].open() && upper[k].open(); };
  const bool allOpen = AllOpen(lower) && AllOpen(upper);
  for (int i = 0; i < 4; ++i) {
    if (!columnOpen(i)) continue;
    // The diagonal through the middle of the box needs all eight corners open. Over the four turns
    // of the loop each such diagonal is taken once, from its lower end.
    if (allOpen) FlowTwoFlows(lower[i], upper[(i + 2) % 4], spaceDiagonal);
    // The two diagonals of an upright side need both of its columns open on both levels.
    if (const int j = (i + 1) % 4; columnOpen(j)) {
      FlowTwoFlows(lower[i], upper[j], faceDiagonal);
      FlowTwoFlows(lower[j], upper[i], faceDiagonal);
    }
    FlowTwoFlows(lower[i], upper[i], 1);
  }
}

void FlowQuad(const std::array<Corner*, 4>& corners) {
  int levels = 0;
  for (const Corner* corner : corners) {
    if (corner) levels = std::max<int>(levels, corner->flowDatas.size());
  }
  for (int level = 0; level < levels; ++level) {
    const Layer layer = SetupFlowData(corners, level);
    FlowWithin(layer);
    if (level + 1 < levels) FlowBetween(layer, SetupFlowData(corners, level + 1));
  }
}

/// Distances creep up, so that the field forgets a target that has gone.
void Commit(FlowData& record) {
  record.dist = record.newDist;
  // A record at 4 starts its next round at 5. If a neighbour at 3 still offers 4 it stays at 4;
  // without an offer it climbs by 1 a frame until it is unreached.
  record.newDist = std::min(record.newDist + 1, FlowData::unreached);
  // With nothing counted the old direction stays, which also avoids dividing by zero.
  if (record.denom > 0) record.dir = record.newDir / record.denom;
  record.denom = 0;
  record.newDir = float3(0);
}

void FlowVertically(FlowData& lower, FlowData& upper) {
  // Equal distances give neither level a way to prefer.
  if (lower.voxel || upper.voxel || lower.dist == upper.dist) return;
  const bool upward = lower.dist > upper.dist;
  FlowData& farther = upward ? lower : upper;
  farther.newDir += upward ? Axis::up : -Axis::up;
  // With distances 6.4 and 2.7 the farther level is offered 3.7, which is cut to 3.
  farther.newDist = std::trunc(std::min(farther.newDist, std::min(lower.dist, upper.dist) + 1));
}

}  // namespace

void Flow::OnFrame() {
  if (!master->graph->anyVoxels()) return;
  for (Corner& corner : master->graph->corners()) {
    std::vector<FlowData>& records = corner.flowDatas;
    std::ranges::for_each(records, Commit);
    // Runs after all of the corner's records are committed, so that both levels compare distances
    // of the same round.
    for (size_t level = 1; level < records.size(); ++level) FlowVertically(records[level - 1], records[level]);
  }
  for (int i = object().childCount() - 1; i >= 0; --i) AddFlowTarget(object().child(i).position());
  FlowThroughQuads();
}

void Flow::AddFlowTarget(float3 worldPos) {
  for (const FlowProbe& probe : FlowProbe::Around(*master->graph, worldPos)) {
    // The product is 0 as soon as one of the offsets is 0; offsets of 0.5, 0.5 and 0.2 give 0.05.
    // The minimum keeps the smallest value when several targets share a record.
    probe.record->newDist = std::min(probe.record->newDist, probe.offset.x * probe.offset.z * probe.offset.y);
  }
}

void Flow::FlowThroughQuads() {
  const Graph& graph = *master->graph;
  const auto near = [&](int2 hexPos, int reach) {
    return ExtraMath::Contains({graph.bounds.c0 - reach, graph.bounds.c1 + reach}, HexMath::GetHex3(hexPos));
  };
  for (const HexPatch* patch : master->grid->patches) {
    // A coarse test on the patch's own position, with the wider margin because its quads may lie
    // nearer to the town than that position does.
    if (!patch->done() || !near(patch->hexPos, patchReach)) continue;
    for (int quad = 0; quad < patch->quadCount(); ++quad) {
      const auto vert = [&](int k) { return patch->verts[patch->corners(quad)[k]]; };
      // Null where the town has no corner; FlowQuad accepts that and skips the pairs it belongs
      // to.
      const auto corner = [&](int k) { return graph.FindCorner(vert(k)); };
      if (near(vert(0), quadReach)) FlowQuad({corner(0), corner(1), corner(2), corner(3)});
    }
  }
}

}  // namespace Isleforge::Graphs
