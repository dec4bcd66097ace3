/*
 * Builds the sand and the shallow water along the shore in steps, so that the work can be spread
 * out. Iterate runs the current state and moves on to the next, but stays in Gather until no
 * squares remain. Gathering lays flat quads along the waterline of the level-0 cells and welds
 * their ends into shore points; the shaper makes a beach of them, and the two Apply steps fill the
 * meshes. Water must come before sand, because ApplySand drops triangles and doubles the vertices.
 */
#include "dressing/shore/Sandbanker.h"

#include <optional>

#include "dressing/shore/BeachShaper.h"
#include "dressing/shore/ShallowWater.h"
#include "engine/core/Noise.h"
#include "engine/render/MeshRenderer.h"
#include "graph/Graph.h"
#include "modules/builder/ModuleBuilder.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/kit/ModuleMath.h"
#include "modules/meshes/WorldMeshes.h"
#include "utility/ScopedProfiler.h"
#include "world/WorldMaster.h"

namespace Isleforge {
namespace {

constexpr float waterlineHeight = 0.1f, waterlineTolerance = 0.01f;  ///< Above the middle of a level-0 cell.
constexpr float weldSteps = 100;                                     ///< Points weld within a hundredth of a unit.

/// A full turn times 8 ground contacts: half of what a corner of four squares can have.
constexpr float fullCoverage = 2880;
/// What stands in open water, such as a stilt, gets little beach.
constexpr float openWaterCoverage = 0.8f;
constexpr uint8_t topCorners = 0xF0;

constexpr float sandNoiseFrequency = 0.2f;
constexpr float atlasCellSize = 0.25f;

float4 CornerCoverage(const Square& square, const Qube& qube) {
  if (!(qube.voxelCount & topCorners)) return float4(openWaterCoverage);
  // An angle of 180 with a groundCoverage of 8 gives 0.5.
  const auto of = [](const Corner* corner) { return corner->angle * corner->groundCoverage * (1 / fullCoverage); };
  return {of(square.c0), of(square.c1), of(square.c2), of(square.c3)};
}

int32_t WeldKey(float3 point) {
  // Unsigned, so that the sum below wraps instead of overflowing; an x of 1.234 becomes step 123.
  const auto x = static_cast<uint32_t>(RoundToInt(point.x * weldSteps));
  const auto z = static_cast<uint32_t>(RoundToInt(point.z * weldSteps));
  return static_cast<int32_t>(x * 6101 + z * 6113);
}

/// The first of the triangle's edges that lies on the waterline.
std::optional<std::pair<SbyteFloat3, SbyteFloat3>> FindWaterlineEdge(const ModuleMesh& mesh, size_t firstEntry) {
  for (int corner = 0; corner < 3; ++corner) {
    const SbyteFloat3 from = mesh.verts[mesh.tris[firstEntry + corner]];
    const SbyteFloat3 to = mesh.verts[mesh.tris[firstEntry + (corner + 1) % 3]];
    if (std::abs(0.5f * (from.fy() + to.fy()) - waterlineHeight) < waterlineTolerance) return std::pair(from, to);
  }
  return std::nullopt;
}

void DropFlatTriangles(ShoreBand& band) {
  const auto isRaised = [&](int vert) { return band.verts[vert].y != 0; };
  // Packs the kept triangles to the front in place; the write position never passes the read
  // position. The vertices stay, since ShadeSand relies on the pairs 2k and 2k + 1.
  auto kept = band.tris.begin();
  for (auto triangle = band.tris.begin(); triangle != band.tris.end(); triangle += 3) {
    if (!std::any_of(triangle, triangle + 3, isRaised)) continue;
    for (int corner = 0; corner < 3; ++corner) *kept++ = triangle[corner];
  }
  band.tris.erase(kept, band.tris.end());
}

/// Each vertex's unit normal, with its shore point's shade in w.
PooledList<float4> ShadeSand(const ShoreBand& band) {
  // Room for twice the vertices, which AppendBackCopy will fill.
  PooledList<float4> shading(2 * band.verts.size());
  shading.resize(band.verts.size());
  for (size_t i = 0; i < band.tris.size(); i += 3) {
    const float3 p0 = band.verts[band.tris[i]], p1 = band.verts[band.tris[i + 1]], p2 = band.verts[band.tris[i + 2]];
    // Left unnormalised, so that larger triangles weigh more in a vertex's normal.
    const float4 normal(glm::cross(p1 - p0, p2 - p0), 0);
    for (int corner = 0; corner < 3; ++corner) shading[band.tris[i + corner]] += normal;
  }
  for (int k = 0; k < band.pointCount(); ++k) {
    // Both vertices of a point take the noise at the outer one, so the two share a shade.
    const float3 place = sandNoiseFrequency * band.verts[2 * k];
    const float shade = PerlinNoise(place.x, place.z) + 0.5f;
    for (const int vert : {2 * k, 2 * k + 1}) shading[vert] = float4(Normalized(float3(shading[vert])), shade);
  }
  return shading;
}

void AppendBackCopy(ShoreBand& band, std::vector<float4>& shading) {
  const int vertCount = static_cast<int>(band.verts.size());
  // The end is fixed beforehand because the loop appends to the same list. The order 0, 2, 1 turns
  // the copy to face the other way.
  for (size_t i = 0, end = band.tris.size(); i < end; i += 3) {
    for (const int corner : {0, 2, 1}) band.tris.push_back(band.tris[i + corner] + vertCount);
  }
  for (int vert = 0; vert < vertCount; ++vert) {
    band.verts.push_back(band.verts[vert]);
    // The copy keeps the front's normal; the negated w tells the two apart.
    shading.push_back(shading[vert] * float4(1, 1, 1, -1));
  }
}

}  // namespace

void Sandbanker::OnStart() {
  // Both meshes are kept and refilled in place, so this must run before Clear or an Apply step.
  sandMf->sharedMesh = &master.worldMeshes->GetMesh();
  waterMf->sharedMesh = &master.worldMeshes->GetMesh();
}

void Sandbanker::OnEnable() {
  Reset();
  UpdateShadeUvs();
}

void Sandbanker::UpdateShadeUvs() const {
  // uvPos and uvSize count in atlas cells, so cell 2 begins at 0.5.
  ShaderGlobals().SetVector("_SandUv", float4(uvPos.f(), uvSize.f()) * atlasCellSize);
}

void Sandbanker::Clear() {
  waterMf->sharedMesh->Clear();
  sandMf->sharedMesh->Clear();
  Reset();
}

bool Sandbanker::Iterate() {
  switch (state) {
    case State::Reset: Begin(); break;
    case State::Gather:
      // Squares remain, so the state is kept and the next call goes on from index.
      if (Gather()) return true;
      break;
    case State::Smooth: BeachShaper(*this).Shape(); break;
    case State::ApplyWater: ApplyWater(); break;
    case State::ApplySand: ApplySand(); break;
    case State::Done: return false;
  }
  // Relies on the states being numbered in the order of the work. The call that finishes the sand
  // still returns true; the one after it returns false.
  state = State(static_cast<int>(state) + 1);
  return true;
}

void Sandbanker::Begin() {
  verts.clear();
  tris.clear();
  coverage.clear();
  dict.clear();
  // The waterlines are kept, since they depend on the library's modules and not on what is built.
  index = 0;
}

bool Sandbanker::Gather() {
  const ScopedProfiler profiler("Sandbanker Gather");
  const ChildrenOf<Square> squares = master.graph->squares();
  while (index < squares.size() && master.KeepGoing()) GatherSquare(squares[index++]);
  return index < squares.size();
}

void Sandbanker::GatherSquare(const Square& square) {
  const Qube* qube = square.FindQube(0);
  if (!qube || qube->empty() || qube->possibleModules.empty()) return;
  const OrientedModule module = qube->possibleModules.front().orientedModule;
  const std::vector<Edge>& waterline = WaterlineOf(module.moduleIndex);
  if (waterline.empty()) return;

  const Orientation& orientation = ModuleMath::orientations[module.orientation()];
  const float4 cornerCoverage = CornerCoverage(square, *qube);
  const auto addPoint = [&](SbyteFloat3 point) {
    // Module coordinates are centred on the cell, so adding a half brings them to the range 0 to
    // 1.
    const float3 local = orientation.MultiplyPoint(point).f() + 0.5f;
    const float4 ts = ModuleBuilder::GetTs(local);
    const float3 world =
        TransformPoint(square.object().localToWorld(), ModuleBuilder::MultiplyPoint(square, ts, local));
    // The ts that place the point also weigh the corners' coverage. The height is dropped because
    // the shaper takes y = 0 as the waterline.
    return Weld(ExtraMath::SetY(world, 0), glm::dot(cornerCoverage, ts));
  };
  for (const Edge& edge : waterline) {
    // An inverted orientation reverses the winding, so the ends are swapped; PushOut needs one
    // direction throughout to find the sea.
    const int a = addPoint(orientation.inverted ? edge.from : edge.to);
    const int b = addPoint(orientation.inverted ? edge.to : edge.from);
    // The quad has no width yet, as a and a + 1 share one place. RepairFold relies on the first
    // two entries being the outer vertices.
    tris.insert(tris.end(), {a, b, b + 1, b + 1, a + 1, a});
  }
}

const std::vector<Sandbanker::Edge>& Sandbanker::WaterlineOf(int moduleIndex) {
  const ModuleLibrary& library = *master.moduleLibrary;
  // A module without a waterline is stored as an empty list, so that it too is searched just once.
  const auto [found, isNew] = waterlines.try_emplace(moduleIndex);
  std::vector<Edge>& waterline = found->second;
  if (!isNew) return waterline;

  for (const OrientedModule entry : library.modules[moduleIndex].orientedModuleMeshes) {
    const ModuleMesh& mesh = library.moduleMeshes[entry.moduleIndex];
    if (mesh.materialType != MaterialType::None) continue;
    const Orientation& orientation = ModuleMath::orientations[entry.orientation()];
    for (size_t i = 0; i + 2 < mesh.tris.size(); i += 3) {
      const auto edge = FindWaterlineEdge(mesh, i);
      if (!edge) continue;
      const SbyteFloat3 from = orientation.MultiplyPoint(edge->first), to = orientation.MultiplyPoint(edge->second);
      waterline.push_back(orientation.inverted ? Edge{to, from} : Edge{from, to});
    }
  }
  return waterline;
}

// Returns the point's outer vertex. Only two edges share a point: a third begins a line of its own.
int Sandbanker::Weld(float3 point, float pointCoverage) {
  const auto [end, isNew] = dict.try_emplace(WeldKey(point), static_cast<int>(verts.size()));
  const int vert = end->second;
  if (isNew) {
    // Adding two at a time keeps vert even: the third point gets vertices 4 and 5, and
    // coverage[2].
    verts.insert(verts.end(), 2, point);
    coverage.push_back(pointCoverage);
  } else {
    dict.erase(end);
  }
  return vert;
}

void Sandbanker::ApplyWater() {
  const ShallowWater water(*this);
  Mesh& mesh = *waterMf->sharedMesh;
  mesh.Clear();
  mesh.SetVertices(water.verts);
  mesh.SetUvs(0, water.uvs);
  mesh.SetTriangles(water.tris);
}

void Sandbanker::ApplySand() {
  DropFlatTriangles(*this);
  PooledList<float4> shading = ShadeSand(*this);
  AppendBackCopy(*this, shading);

  Mesh& mesh = *sandMf->sharedMesh;
  mesh.Clear();
  mesh.SetVertices(verts);
  mesh.SetTangents(shading);
  mesh.SetTriangles(tris);
}

}  // namespace Isleforge
