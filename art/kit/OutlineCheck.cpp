/*
 * Reduces the edges that a mesh has in each cell face to a digest, and compares digests between
 * modules. OutlinesOf works them out once per mesh, for every turn and face; Add sums them over a
 * module's meshes and passes each sum to Expect with the reading of that face. The first module to
 * show a reading sets its digest, and later ones must agree, so the order of modules decides only
 * which one is blamed.
 */
#include "art/kit/OutlineCheck.h"

#include <fmt/core.h>

#include <stdexcept>

#include "art/kit/plan/Faces.h"

namespace Isleforge::Kit {
namespace {

uint64_t Mix(int3 from, int3 to) {
  uint64_t hash = 0;
  for (const int value : {from.x, from.y, to.x, to.y}) {
    hash = (hash + static_cast<uint64_t>(value + 1000)) * 0x9E3779B97F4A7C15u;
    hash ^= hash >> 29;
  }
  return hash;
}

// Swapping the ends negates the result modulo 2^64. An edge shared by two triangles in the face
// runs once each way and adds up to 0, which leaves only the outline.
uint64_t Digest(int3 from, int3 to) { return Mix(from, to) - Mix(to, from); }

}  // namespace

OutlineCheck::Outlines OutlineCheck::OutlinesOf(const ModuleMesh& mesh) {
  Outlines outlines;
  for (size_t i = 0; i < mesh.tris.size(); i++) {
    // The third corner of a triangle closes back to its first: i = 5 pairs with 3, not 6.
    const int3 start = mesh.verts[mesh.tris[i]].raw(), end = mesh.verts[mesh.tris[i % 3 == 2 ? i - 2 : i + 1]].raw();
    // A quick filter for edges that lie in a cell face: 127 + 127 gives 254, while 127 + 126 does
    // not.
    if (!glm::any(glm::equal(glm::abs(start + end), int3(254)))) continue;
    for (int turn = 0; turn < 4; turn++) {
      for (int face = 0; face < 6; face++) {
        const auto inFace = [&](int3 point) {
          const int3 turned = ModuleMath::MultiplyPoint(ModuleMath::orientations[turn].int4x4, point);
          return ModuleMath::MultiplyPoint(ModuleMath::sideMatrices[face], turned);
        };
        const int3 from = inFace(start), to = inFace(end), flip(face < 4 ? -1 : 1, 1, 1);
        if (from.z != 0 || to.z != 0) continue;
        outlines[turn][face].own += Digest(from, to);
        outlines[turn][face].matching += Digest(to * flip, from * flip);
      }
    }
  }
  return outlines;
}

void OutlineCheck::Add(const CellPlan& plan, const Module& module) {
  // Catches up with the meshes added since the last call. Entry n belongs to mesh n, so the
  // library's list must only grow.
  while (meshOutlines.size() < library.moduleMeshes.size()) {
    meshOutlines.push_back(OutlinesOf(library.moduleMeshes[meshOutlines.size()]));
  }
  const auto sum = [&](int turn, int face, uint64_t Outline::*which) {
    uint64_t digest = 0;
    for (const OrientedModule mesh : module.orientedModuleMeshes) {
      digest += meshOutlines[mesh.moduleIndex][ModuleMath::MulOrientations(turn, mesh.orientation())][face].*which;
    }
    return digest;
  };
  for (int turn = 0; turn < 4; turn++) {
    // Each side is side 0 in one of the turns. A level face is filed as the cell below sees it.
    Expect(ReadFace(plan, turn, 0).key(), sum(turn, 0, &Outline::own), 0);
    Expect(ReadFace(plan, turn, 0, true).key(), sum(turn, 0, &Outline::matching), 0);
    Expect(ReadFace(plan, turn, 5).key(), sum(turn, 5, &Outline::own), 5);
    // At sea level the bottom face is left unchecked.
    if (!plan.seaLevel) Expect(ReadFace(plan, turn, 4).key(), sum(turn, 4, &Outline::matching), 4);
  }
}

void OutlineCheck::Expect(uint64_t reading, uint64_t digest, int face) {
  if (digests.try_emplace(reading, digest).first->second == digest) return;
  const char* name = face == 4 ? "bottom" : face == 5 ? "top" : "side";
  throw std::logic_error(fmt::format("its {} {:x} has another outline in an earlier module", name, reading));
}

}  // namespace Isleforge::Kit
