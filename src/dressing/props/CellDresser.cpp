#include <optional>

#include "dressing/props/PropPlacer.h"
#include "dressing/props/parts/PropWire.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "graph/Corner.h"
#include "graph/Graph.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/builder/ModuleContainer.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/kit/ModuleMath.h"
#include "utility/ListPool.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"

namespace Isleforge::Props {
namespace {

/// Farther than this from the cell's centre, a prop stands on a face that the next cell shares.
constexpr float nearFace = 0.4f;

/// A frame of the unit cell, bent onto the real one. The position is an offset from the cell's.
struct BentFrame {
  BentFrame(const Square& square, const float4x4& inCell) {
    const float3 point = float3(inCell[3]) + 0.5f;
    ts = ModuleBuilder::GetTs(point);
    position = ModuleBuilder::MultiplyPoint(square, ts, point);
    y = ModuleBuilder::MultiplyVector(square, ts, float3(inCell[1]));
    z = ModuleBuilder::MultiplyVector(square, ts, float3(inCell[2]));
  }

  /// Bending mirrors, and so does half of the orientations. Turning z round undoes that and leaves x as it is.
  Quaternion rotation(bool mirrored) const { return LookRotation(mirrored ? z : -z, y); }

  float4 ts;
  float3 position, y, z;
};

/// Places the props of one cell. Every draw comes from one generator, so the order of the work here decides how every
/// town is dressed.
class CellDresser {
 public:
  CellDresser(PropPlacer& placer, Qube& qube)
      : placer(placer),
        library(*placer.master.moduleLibrary),
        qube(qube),
        square(qube.square()),
        random(static_cast<uint32_t>(std::abs(int64_t{HashPosition(qube.object().position())}))) {}

  void Dress() {
    for (int index = qube.object().childCount() - 1; index >= 0; --index) DressContainer(index);
    std::ranges::sort(roots, std::greater(), &PropNode::priority);
    for (PropNode* root : roots) placer.RecursiveCheck(*root);
  }

 private:
  /// What all the parts of one placed prop share.
  struct Placed {
    Prop& prop;
    float4x4 inCell;
    bool mirrored;
    float priority;
    uint8_t colorIndex;
    PropModifierStruct site;
  };

  struct QueuedPart {
    const Prop* prop;
    int index;
  };

  void DressContainer(int index) {
    ModuleContainer& container = *qube.object().child(index).Get<ModuleContainer>();
    if (index >= std::ssize(qube.possibleModules) || std::exchange(container.hasProps, true)) return;

    const size_t moduleIndex = qube.possibleModules[index].orientedModule.moduleIndex;
    if (moduleIndex >= (index == 0 ? library.modules.size() : library.decorModules.size())) {
      return Log::Error("{} {} {}", index, moduleIndex, qube.possibleModules.size());
    }
    const auto& placements =
        index == 0 ? library.modules[moduleIndex].propPlacements : library.decorModules[moduleIndex].propPlacements;
    for (auto next = placements.rbegin(); next != placements.rend(); ++next) Place(*next, index, container.object());
  }

  void Place(const PropPlacement& placement, int index, SceneObject& container) {
    const float lowest = placement.prop->rootNode().priority + placement.prioAdd;
    const float priority = random.Range(lowest, lowest + 1);
    if (priority < 0) return;

    PropModifierStruct site{.square = &square, .qube = &qube, .orientedModule = qube.possibleModules[index]};
    const Orientation& orientation = ModuleMath::orientations[site.orientedModule.orientedModule.orientation()];
    if (placement.corner >= 0) {
      site.cornerIndex = orientation.cornerTransform1[placement.corner];
      site.cornerValue = qube.cornerValues[site.cornerIndex];
    }
    if (!(placement.prop->voxelTypeMask >> (site.cornerValue & 3) & 1)) return;

    const float4x4 inCell = orientation.matrix() * placement.GetMatrix();
    const std::optional<BentFrame> frame = Bend(inCell, index);
    if (!frame) return;
    site.ts = frame->ts;

    Prop& prop = placer.GetProp(*placement.prop, container);
    prop.object().SetLocalPosition(frame->position);
    prop.object().SetRotation(frame->rotation(orientation.inverted));
    prop.object().SetLocalScale(glm::abs(LossyScale(inCell)));

    const uint8_t stone = ModuleMath::groundByte;
    const uint8_t colorIndex = placement.corner < 0 ? stone : std::min(site.cornerValue, stone);
    Placed placed{prop, inCell, orientation.inverted, priority, colorIndex, site};
    queue.assign(1, {&prop, 0});
    for (size_t next = 0; next < queue.size(); ++next) SetUpPart(queue[next], placed);
  }

  /// None if the prop stands on a face or an edge that another cell sees to.
  std::optional<BentFrame> Bend(const float4x4& inCell, int index) const {
    const auto cornerX = [this](int corner) { return square.GetCorner(corner % 4)->planePos().x; };
    const SideProfile& sides = qube.possibleModules[index].sides;
    const float3 p(inCell[3]);
    const int sideX = p.x > 0 ? 1 : 3, sideZ = p.z > 0 ? 2 : 0;
    const bool nearX = std::abs(p.x) > nearFace && sides.Get0(sideX) != 0;
    const bool nearZ = std::abs(p.z) > nearFace && sides.Get0(sideZ) != 0;

    BentFrame frame(square, inCell);
    if (nearX && nearZ) {
      const int corner = (sideX + 1) % 4 == sideZ ? sideZ : sideX;
      const bool ours = cornerX(corner + 3) >= cornerX(corner) && cornerX(corner + 1) <= cornerX(corner);
      return ours ? std::optional(frame) : std::nullopt;
    }
    if (const int side = nearX ? sideX : sideZ; index > 0 && (nearX || nearZ) && cornerX(side) > cornerX(side + 1)) {
      return {};
    }
    frame.z += 2 * std::abs(p.x) * AxisInNeighbour(sideX, p, float3(inCell[2]));
    frame.z += 2 * std::abs(p.z) * AxisInNeighbour(sideZ, p, -float3(inCell[2]));
    return frame;
  }

  /// The way that `axis` runs in the cell beyond a side, so that a prop near the side faces between the two cells'
  /// walls. Zero if nothing carries on there.
  float3 AxisInNeighbour(int side, float3 p, float3 axis) const {
    const uint32_t profile = qube.possibleModules.front().sides.Get0(side);
    if (profile == 0 || (qube.level() == 0 && std::ranges::count(library.waterSides, profile))) return float3(0);
    const Qube::Relation neighbour = Graph::GetQubeRelation(qube, side);
    if (!neighbour.qube) return float3(0);

    const float4x4 turn = ModuleMath::orientations[(side + neighbour.indexInOther) % 4].matrix();
    const float4 ts = ModuleBuilder::GetTs(glm::clamp(p + float3(turn[0]) + 0.5f, 0.f, 1.f));
    return ModuleBuilder::MultiplyVector(neighbour.qube->square(), ts, TransformVector(turn, axis));
  }

  void SetUpPart(QueuedPart queued, Placed& placed) {
    const Prop::Part& part = queued.prop->parts[queued.index];
    if (MeshFilter* filter = part.coloredMesh) {
      filter->sharedMesh = &placer.GetMeshWithVoxelType(*filter->sharedMesh, placed.colorIndex);
    }
    if (part.fitInSquare) Fit(*part.object, placed);
    for (IPropModifier* modifier : part.modifiers) modifier->Apply(placer.master, random, placed.site);
    if (part.node && !SetUpNode(*part.node, placed.priority)) return;

    if (part.anchor) {
      part.anchor->String(placer, placed.site.cornerValue);
      for (const PropWire* wire : part.anchor->propWires) queue.push_back({wire->object().Get<Prop>(), 0});
    }
    for (int i = 0; i < part.childCount; ++i) queue.push_back({queued.prop, part.firstChild + i});
  }

  /// Bends one part onto the cell by itself, as a wide prop's ends need.
  void Fit(SceneObject& part, Placed& placed) const {
    const BentFrame frame(square, placed.inCell * placed.prop.object().worldToLocal() * part.localToWorld());
    placed.site.ts = frame.ts;
    part.SetPosition(qube.object().position() + frame.position);
    part.SetRotation(frame.rotation(placed.mirrored));
  }

  /// False if the node can never show.
  bool SetUpNode(PropNode& node, float rootPriority) {
    const ScopedProfiler profiler("PropNode Setup");
    node.turnedOn = false;
    node.object().SetActive(false);
    node.hideCount = 0;
    if (node.parents.empty()) {
      node.priority = rootPriority;
      roots.push_back(&node);
      return true;
    }

    // A child keeps its own band if that lies below its parents, and is otherwise pushed just under the lowest of them.
    float low = node.priority, high = node.priority + 1;
    for (const PropNode* parent : node.parents) {
      low = std::min(low, std::max(parent->priority - 0.1f, 0.9f * parent->priority));
      high = std::min(high, parent->priority);
      if (!parent->turnedOn) PropPlacer::HideCountPlus(node);
    }
    node.priority = random.Range(low, high);
    if (node.priority < 0) PropPlacer::HideCountPlus(node);
    return node.priority >= 0;
  }

  PropPlacer& placer;
  const ModuleLibrary& library;
  Qube& qube;
  Square& square;
  Xorshift random;
  PooledList<PropNode*> roots;
  PooledList<QueuedPart> queue;
};

}  // namespace

void PropPlacer::PlacePropsInQube(Qube& qube) {
  if (qube.inTown() && !qube.possibleModules.empty()) CellDresser(*this, qube).Dress();
}

}  // namespace Isleforge::Props
