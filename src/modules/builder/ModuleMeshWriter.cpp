/*
 * Copies a container's kit meshes into a batch, bending each vertex onto the cell, and hands the
 * batch to BigMeshMaster with a BigMeshPart of the container. The orientations of the module and
 * of the mesh entry are multiplied into one, which turns the vertices and picks the corner that
 * gives the colour. batch and batchMaterial belong together: Append fills both and Flush empties
 * both, so a Flush must come before a change of material and after the last mesh.
 */
#include "modules/builder/ModuleMeshWriter.h"

#include <bit>

#include "modules/builder/ModuleBuilder.h"
#include "modules/kit/ModuleMath.h"
#include "modules/look/MaterialMaster.h"
#include "modules/meshes/BigMeshMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge::Modules {
namespace {

constexpr int stoneColor = ModuleMath::groundByte;
constexpr int atlasColumns = 4;

/// The outline code rides in the second texture coordinate, in steps that a palette position never reaches.
constexpr float outlineCodeStep = 2;

}  // namespace

ModuleMeshWriter::ModuleMeshWriter(const WorldMaster& master, const Qube& qube, ModuleContainer& container)
    : master(master), library(*master.moduleLibrary), qube(qube), container(container) {}

void ModuleMeshWriter::WriteModule() {
  const bool inWater = qube.cornerValues.v0 == ModuleMath::waterByte;
  for (const OrientedModule entry : library.modules[container.orientedModule.moduleIndex].orientedModuleMeshes) {
    const ModuleMesh& mesh = library.moduleMeshes[entry.moduleIndex];
    const Orientation& orientation = OrientationOf(entry);
    const int color = inWater ? stoneColor : CornerColor(mesh, orientation);
    // Meshes with materials A, A, B, A end up as three pieces: the batch goes out at each change,
    // and the last one after the loop. On the first mesh Flush finds no batch and does nothing.
    if (mesh.material != batchMaterial) Flush();
    Append(mesh, orientation, {.color = color, .outlined = true, .clampedToFloor = qube.level() == 0});
  }
  Flush();
}

void ModuleMeshWriter::WriteDecor() {
  for (const OrientedModule entry : library.decorModules[container.orientedModule.moduleIndex].orientedModuleMeshes) {
    const ModuleMesh& mesh = library.moduleMeshes[entry.moduleIndex];
    const Orientation& orientation = OrientationOf(entry);
    const int color = mesh.materialType == MaterialType::Dirt ? stoneColor : CornerColor(mesh, orientation);
    Append(mesh, orientation, {.color = color, .outlined = false, .clampedToFloor = false});
    Flush();
  }
}

const Orientation& ModuleMeshWriter::OrientationOf(OrientedModule meshEntry) const {
  const int moduleOrientation = container.orientedModule.orientation();
  return ModuleMath::orientations[ModuleMath::MulOrientations(moduleOrientation, meshEntry.orientation())];
}

int ModuleMeshWriter::CornerColor(const ModuleMesh& mesh, const Orientation& orientation) const {
  // The highest set bit gives the corner: 0b00010010 has a bit width of 5, so corner 4. With no
  // bit set the sum would give -1, so corner 7 is taken instead. cornerTransform1 then turns the
  // mesh's corner into the cell's.
  const int corner = mesh.corner == 0 ? 7 : std::bit_width(mesh.corner) - 1;
  return qube.cornerValues[orientation.cornerTransform1[corner]];
}

void ModuleMeshWriter::Append(const ModuleMesh& mesh, const Orientation& orientation, const Style& style) {
  batchMaterial = mesh.material;
  const int firstVert = static_cast<int>(batch.verts.size());
  // A module's corners run the other way round than a square's, so bending mirrors it.
  const bool reversed = !orientation.inverted;
  AppendVertices(mesh, orientation, style);
  AppendTriangles(mesh, firstVert, reversed);
  if (mesh.material != master.materialMaster->fenceMaterial) return;

  // The back uses vertices that AppendBackVertices adds next. If the front's four start at 10, the
  // back's start at 14, and a front triangle 10, 11, 12 gets the back 16, 15, 14.
  AppendTriangles(mesh, static_cast<int>(batch.verts.size()), !reversed);
  AppendBackVertices(firstVert);
}

void ModuleMeshWriter::AppendVertices(const ModuleMesh& mesh, const Orientation& orientation, const Style& style) {
  const Square& square = qube.square();
  const float3 origin = qube.object().position();
  const glm::mat3 turn(orientation.matrix());
  const float2 atlasCell(style.color % atlasColumns, style.color / atlasColumns);

  for (size_t i = 0; i < mesh.verts.size(); ++i) {
    // The kit's vertices are centred on zero, so they turn about the cell's middle; adding 0.5
    // gives the 0 to 1 range that GetTs needs.
    float3 local = turn * mesh.verts[i].f() + 0.5f;
    if (style.clampedToFloor) local.y = std::max(local.y, 0.f);
    const float4 ts = ModuleBuilder::GetTs(local);
    const auto bend = [&](SbyteFloat3 direction) {
      return Normalized(ModuleBuilder::MultiplyVector(square, ts, turn * direction.f()));
    };
    // Colour 6 is column 2, row 1 of the atlas, so a mesh uv of (0.5, 0.5) becomes (0.625, 0.375).
    // An outline code of 1 then lifts y to 2.375.
    float2 uv = (mesh.uvs[i].f() + atlasCell) * (1.f / atlasColumns);
    if (style.outlined) uv.y += outlineCodeStep * mesh.outlineUvs[i].b;

    batch.verts.push_back(origin + ModuleBuilder::MultiplyPoint(square, ts, local));
    batch.normals.push_back(bend(mesh.normals[i]));
    batch.tangents.emplace_back(bend(mesh.tangents[i]), 1);
    batch.uvs.push_back(uv);
  }
}

void ModuleMeshWriter::AppendTriangles(const ModuleMesh& mesh, int firstVert, bool reversed) {
  for (size_t i = 0; i + 2 < mesh.tris.size(); i += 3) {
    batch.tris.push_back(firstVert + mesh.tris[reversed ? i + 2 : i]);
    batch.tris.push_back(firstVert + mesh.tris[i + 1]);
    batch.tris.push_back(firstVert + mesh.tris[reversed ? i : i + 2]);
  }
}

// A tangent with w = 0 marks the back of a two-sided mesh.
void ModuleMeshWriter::AppendBackVertices(int firstVert) {
  for (size_t i = firstVert, end = batch.verts.size(); i < end; ++i) {
    batch.verts.push_back(batch.verts[i]);
    batch.normals.push_back(batch.normals[i]);
    batch.tangents.push_back(ExtraMath::SetW(float3(batch.tangents[i]), 0));
    batch.uvs.push_back(batch.uvs[i]);
  }
}

BigMeshPart& ModuleMeshWriter::GetNewBigMeshPart() {
  if (usedParts == container.bigMeshParts.size()) container.bigMeshParts.emplace_back();
  return container.bigMeshParts[usedParts++];
}

void ModuleMeshWriter::Flush() {
  // A null batchMaterial means an empty batch, so ResolveMaterials must have run before meshes are
  // written.
  if (!batchMaterial) return;
  master.bigMeshMaster->AddMesh(GetNewBigMeshPart(), *batchMaterial, batch);
  batch.Clear();
  batchMaterial = nullptr;
}

}  // namespace Isleforge::Modules
