/*
 * Builds the text of the OBJ model, one group after another. `Do` writes the head and finds the
 * offset that brings the town's centre to the origin, then passes one `ObjWriter` through the
 * configured materials, the sand, the water and the birds. The helpers put triangles or sheets
 * into the writer, and ending a group adds it to `outputString`, so the end must come before the
 * next group's meshes. Back faces are left out in ways that differ by source: by tangent, by index
 * half or by comparing triangles.
 */
#include <fmt/format.h>

#include "dressing/life/Bird.h"
#include "dressing/props/PropMeshReference.h"
#include "dressing/shore/Sandbanker.h"
#include "graph/Graph.h"
#include "modules/look/MaterialMaster.h"
#include "modules/meshes/BigMeshMaster.h"
#include "persistence/export/ObjExporter.h"
#include "persistence/export/ObjWriter.h"
#include "utility/SceneFunctions.h"
#include "world/grid/GridLattice.h"

namespace Isleforge {
namespace {

using Entry = ObjExporter::MaterialToExport;
using Weld = ObjWriter::Weld;

/// The share of the colour atlas, each way, that one cell takes.
constexpr float cellShare = 0.25f;

/// The streams of a mesh. All but the positions may be missing.
struct Streams {
  static Streams Of(const Mesh& mesh) { return {mesh.vertices(), mesh.uvs(), mesh.normals(), mesh.tangents()}; }

  std::span<const float3> positions;
  std::span<const float2> uvs;
  std::span<const float3> normals;
  std::span<const float4> tangents;
};

template <class T>
T OrZero(std::span<const T> stream, size_t index) {
  // A stream may be missing or shorter than the positions; the test gives zeros then instead of
  // reading outside it.
  return index < stream.size() ? stream[index] : T(0);
}

/// Of a mesh whose second half is its back.
std::span<const int> FrontHalf(std::span<const int> indices) { return indices.first(indices.size() / 2); }

void AddTriangles(ObjWriter& writer, const Streams& mesh, std::span<const int> indices, const float4x4& matrix,
                  Weld weld) {
  const auto cornerAt = [&](int index) {
    return ObjWriter::Corner{TransformPoint(matrix, mesh.positions[index]), OrZero(mesh.uvs, index),
                             TransformVector(matrix, OrZero(mesh.normals, index))};
  };
  for (size_t first = 0; first + 2 < indices.size(); first += 3) {
    const int a = indices[first], b = indices[first + 1], c = indices[first + 2];
    // Three equal indices make a triangle without area, so nothing visible is lost by dropping it.
    const bool isFreed = a == b && b == c;
    // The tangent of the first corner decides for the whole triangle. Meshes without tangents must
    // skip the test, or `OrZero` would give a w of 0 and every triangle would be dropped.
    const bool isBackFace = !mesh.tangents.empty() && OrZero(mesh.tangents, a).w < 0.5f;
    if (!isFreed && !isBackFace) writer.AddTriangle({cornerAt(a), cornerAt(b), cornerAt(c)}, weld);
  }
}

void AddMergedMeshes(ObjWriter& writer, const BigMeshMaster& meshes, const Entry& entry, const float4x4& offset) {
  // Called once for the entry, before all its meshes, whereas `AddLooseProps` calls it for each
  // item.
  writer.ForgetVertices();
  for (const BigMeshGroup* group : meshes.bigMeshGroups) {
    if (!entry.Has(group->material)) continue;
    for (const BigMesh* mesh : group->bigMeshes)
      AddTriangles(writer, {mesh->verts, mesh->uvs, mesh->normals, mesh->tangents}, mesh->tris, offset, Weld::Lattice);
  }
}

/// Drops the triangles of the second half that are those of the first, turned over.
std::vector<int> WithoutBackFaces(std::vector<int> indices) {
  const int half = static_cast<int>(indices.size() / 2);
  // Goes backwards because erasing moves only what lies behind, so the pairs still to be compared
  // keep their places. With 0, 1, 2, 0, 2, 1 the half is 3, the back is the front with its last
  // two corners swapped, and 0, 1, 2 remains.
  for (int first = half - 3; first >= 0; first -= 3) {
    const auto front = indices.begin() + first, back = front + half;
    if (back[0] == front[0] && back[1] == front[2] && back[2] == front[1]) indices.erase(back, back + 3);
  }
  return indices;
}

/// Calls `visit` for the objects that lie `depth` levels below `parent`, from the last to the first.
template <class Visit>
void ForEachBelow(SceneObject& parent, int depth, const Visit& visit) {
  // Each call goes one level down and counts `depth` down by one; at 0 the object itself is
  // visited. Branches that end sooner are passed over.
  if (depth == 0) return visit(parent);
  for (int i = parent.childCount() - 1; i >= 0; --i) ForEachBelow(parent.child(i), depth - 1, visit);
}

void AddLooseProps(ObjWriter& writer, const WorldMaster& master, const Entry& entry, const float4x4& offset) {
  // `front` needs an entry with at least one material. The first one decides whether the entry's
  // meshes take the extra pass through `WithoutBackFaces`.
  const bool isFence = entry.materials.front() == master.materialMaster->fenceMaterial;
  const auto addItem = [&](const PropMeshReference::Item& item) {
    const Mesh* mesh = item.mf->sharedMesh;
    if (item.shouldBeBatched || !mesh || !item.renderer || !entry.Has(item.renderer->sharedMaterial)) return;
    writer.ForgetVertices();
    // The matrix product applies the object's own transform first and the shift to the origin
    // second.
    AddTriangles(writer, Streams::Of(*mesh), isFence ? WithoutBackFaces(mesh->triangles()) : mesh->triangles(),
                 offset * item.mf->object().localToWorld(), Weld::Exact);
  };

  // Squares hold cells, and those hold the containers of their modules.
  constexpr int containerDepth = 3;
  ForEachBelow(*master.graph->squareContainer, containerDepth, [&](SceneObject& container) {
    for (const SceneObject& part : SceneFunctions::EnumerateHirearchy(container)) {
      if (const auto* reference = part.Get<PropMeshReference>()) std::ranges::for_each(reference->items, addItem);
    }
  });
}

std::vector<float3> Moved(std::vector<float3> positions, const float4x4& offset) {
  for (float3& position : positions) position = TransformPoint(offset, position);
  return positions;
}

void AddSand(ObjWriter& writer, const Sandbanker& shore, const float4x4& offset) {
  // Positions and sizes are in 256ths of an atlas cell. The factor 4 lets the colour run through
  // the whole `uvSize.y` in a quarter unit of height: with a size of 8 the rise is 0.125 a unit,
  // and height 0.25 adds 8/256 before the scaling by `cellShare`.
  const float2 start = float2(shore.uvPos.raw()) / 256.f;
  const float risePerUnit = shore.uvSize.y / 256.f * 4;
  std::vector<float2> uvs;
  for (const float3& vertex : shore.verts) uvs.push_back((start + float2(0, risePerUnit * vertex.y)) * cellShare);
  writer.AddSheet(Moved(shore.verts, offset), uvs, FrontHalf(shore.tris));
}

/// The shallows' colour lies just left of the sand's.
void AddWater(ObjWriter& writer, const Sandbanker& shore, const float4x4& offset) {
  const Mesh* mesh = shore.waterMf->sharedMesh;
  if (!mesh) return;
  std::vector<float2> uvs;
  for (int i = 0; i < mesh->vertexCount(); ++i) {
    const bool isOuter = OrZero<float2>(mesh->uvs(), i).x < 1;
    // Two columns to the left of the sand's, modulo 256 so that a sand column of 0 or 1 wraps
    // round. Outer vertices take the v at the far end of `uvSize.y`, the others the v at its
    // start.
    const float2 uv = float2(Mod(shore.uvPos.x - 2, 256), shore.uvPos.y + (isOuter ? shore.uvSize.y : 0)) / 256.f;
    uvs.push_back(uv * cellShare);
  }
  writer.AddSheet(Moved(mesh->vertices(), offset), uvs, mesh->triangles());
}

/// In the pose of which more is to be seen. What has its u beyond the atlas is not a part of the body, and a triangle
/// that reaches it writes no line at all: its corners' lines would have numbers that no face uses.
void AddBird(ObjWriter& writer, const Bird& bird, const float4x4& offset) {
  constexpr float lastBodyU = 1.5f;
  // The pose with the larger x scale is taken; on a tie it is that of `mf1`.
  const bool showsFirstPose = bird.mf0->object().localScale().x > bird.mf1->object().localScale().x;
  const Mesh* mesh = (showsFirstPose ? bird.mf0 : bird.mf1)->sharedMesh;
  if (!mesh) return;

  // The empty tangents turn off the back-face test in `AddTriangles`; `FrontHalf` leaves out the
  // backs instead.
  const Streams streams{mesh->vertices(), mesh->uvs(), mesh->normals(), {}};
  const float4x4 matrix = offset * bird.body->localToWorld();
  // A vertex without a uv counts as u 0, and so as part of the body.
  const auto isOnBody = [&](int index) { return OrZero(streams.uvs, index).x <= lastBodyU; };
  for (auto rest = FrontHalf(mesh->triangles()); rest.size() >= 3; rest = rest.subspan(3)) {
    if (std::ranges::all_of(rest.first(3), isOnBody)) AddTriangles(writer, streams, rest.first(3), matrix, Weld::Exact);
  }
}

}  // namespace

bool ObjExporter::MaterialToExport::Has(const Material* material) const {
  return std::ranges::find(materials, material) != materials.end();
}

void ObjExporter::Do(std::string_view mtlName) {
  outputString = fmt::format("# Behold, a Quayscene from Quaysmith\n\nmtllib {}\n", mtlName);
  const float2 center = GridLattice::HexToPlane(ExtraMath::Center(master->graph->bounds));
  // Only x and z are shifted, so heights stay as they are in the world.
  const float4x4 offset = Trs({-center.x, 0, -center.y}, noRotation, float3(1));
  ObjWriter writer;
  const auto endGroup = [&](std::string_view name) {
    writer.EndGroup(fmt::format("g {}\nusemtl Town\n", name), outputString);
  };

  for (const Entry& entry : materialsToExport) {
    // An entry may take both kinds of mesh, which then share one group. An entry that added
    // nothing gets no group.
    if (entry.canBeModule) AddMergedMeshes(writer, *master->bigMeshMaster, entry, offset);
    if (entry.canBeProp) AddLooseProps(writer, *master, entry, offset);
    if (!writer.groupIsEmpty()) endGroup(entry.exportName);
  }

  AddSand(writer, *master->sandbanker, offset);
  if (!writer.groupIsEmpty()) endGroup("Sand");
  AddWater(writer, *master->sandbanker, offset);
  // Ended without the test for an empty writer that the other groups have.
  endGroup("Water");

  const std::vector<Bird*>& birds = master->flock->birds;
  std::for_each(birds.rbegin(), birds.rend(), [&](const Bird* bird) { AddBird(writer, *bird, offset); });
  if (!writer.groupIsEmpty()) endGroup("Birds");
}

// Adds a group without the head that `Do` writes, named after the filter's object. A filter
// without a mesh adds nothing.
void ObjExporter::AddMesh(ObjWriter& writer, const MeshFilter& filter, const float4x4& matrix) {
  if (!filter.sharedMesh) return;
  writer.ForgetVertices();
  AddTriangles(writer, Streams::Of(*filter.sharedMesh), filter.sharedMesh->triangles(), matrix, Weld::Exact);
  writer.EndGroup(fmt::format("g {}\n\n", filter.object().name), outputString);
}

}  // namespace Isleforge
