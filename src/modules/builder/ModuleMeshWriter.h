#pragma once

#include "modules/builder/ModuleContainer.h"
#include "modules/kit/ModuleLibrary.h"
#include "modules/kit/Orientation.h"
#include "modules/meshes/BigMeshList.h"

namespace Isleforge::Modules {

/// Writes the meshes that one freshly placed container stands for into the merged meshes, bent onto its cell and in
/// the colours of the cell's corners.
class ModuleMeshWriter {
 public:
  ModuleMeshWriter(const WorldMaster& master, const Qube& qube, ModuleContainer& container);
  ~ModuleMeshWriter() { batch.ReturnToPool(); }
  ModuleMeshWriter(const ModuleMeshWriter&) = delete;
  ModuleMeshWriter& operator=(const ModuleMeshWriter&) = delete;

  /// Meshes of one material that follow each other become one piece.
  void WriteModule();
  /// Every mesh becomes a piece of its own.
  void WriteDecor();

 private:
  struct Style {
    int color;  ///< The cell of the 4 × 4 palette atlas.
    bool outlined;
    bool clampedToFloor;
  };

  const Orientation& OrientationOf(OrientedModule meshEntry) const;
  int CornerColor(const ModuleMesh& mesh, const Orientation& orientation) const;

  void Append(const ModuleMesh& mesh, const Orientation& orientation, const Style& style);
  void AppendVertices(const ModuleMesh& mesh, const Orientation& orientation, const Style& style);
  void AppendTriangles(const ModuleMesh& mesh, int firstVert, bool reversed);
  void AppendBackVertices(int firstVert);
  /// The container's emptied parts are used up before any is added.
  BigMeshPart& GetNewBigMeshPart();
  void Flush();

  const WorldMaster& master;
  const ModuleLibrary& library;
  const Qube& qube;
  ModuleContainer& container;
  BigMeshList batch = BigMeshList::Get();
  Material* batchMaterial = nullptr;
  size_t usedParts = 0;
};

}  // namespace Isleforge::Modules
