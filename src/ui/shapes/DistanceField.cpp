/*
 * Stamps per-object shape settings onto the vertices of the graphic on the same object. A setter
 * that changes a value marks that graphic's vertices dirty, and ModifyMesh writes the current
 * values into every vertex of the mesh it is given.
 */
#include "ui/shapes/DistanceField.h"

#include "ui/shapes/CornerImage.h"

namespace Isleforge::Ui {
namespace {

void RebuildGraphic(const SceneObject& object) {
  if (auto* graphic = object.Get<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace

void DistanceFieldSettings::SetDirty() { RebuildGraphic(object()); }

void DistanceFieldSettings::NameAfterSprite() {
  const auto* image = object().Get<UiImage>();
  const auto* corners = object().Get<CornerImage>();
  if (const Sprite* sprite = image ? image->sprite() : corners ? corners->sprite() : nullptr)
    object().name = sprite->name;
}

void DistanceFieldSettings::ModifyMesh(UiMesh& mesh) {
  for (UiVertex& vertex : mesh.vertices) {
    // Stored as offsets from the defaults, so an untouched component (cutoff 0.5, the rest 1)
    // writes zero in all four channels.
    vertex.uv1 = {_outline - 1, _shadow - 1};
    vertex.uv2 = {_cutoff - 0.5f, _fill - 1};
    vertex.normal = Axis::forward;
  }
}

void DistanceFieldSettings::Set(float& parameter, float value) {
  if (std::exchange(parameter, value) != value) SetDirty();
}

void DistanceFieldMask::SetDirty() { RebuildGraphic(object()); }

void DistanceFieldMask::ModifyMesh(UiMesh& mesh) {
  for (UiVertex& vertex : mesh.vertices) vertex.normal = Axis::forward;
}

}  // namespace Isleforge::Ui
