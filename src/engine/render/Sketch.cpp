/*
 * Gathers lines and quads in two batches and draws them on each Draw until Clear empties both,
 * keeping the vectors' memory for the next frame.
 */
#include "engine/render/Sketch.h"

namespace Engine {

void Sketch::Fill(const Rect& rect, Color color) {
  Quad({rect.min, 0}, {rect.min.x, rect.max.y, 0}, {rect.max, 0}, {rect.max.x, rect.min.y, 0}, color);
}

void Sketch::Draw(RenderDevice& device) {
  if (empty()) return;
  triangles.mesh.SetTriangles(triangles.indices);
  lines.mesh.SetLines(lines.indices);
  for (Batch* batch : {&triangles, &lines}) {
    batch->mesh.SetVertices(batch->points);
    batch->mesh.SetColors(batch->colors);
    device.Draw({&batch->mesh, &material});
  }
}

void Sketch::Clear() {
  for (Batch* batch : {&triangles, &lines}) {
    batch->points.clear();
    batch->colors.clear();
    batch->indices.clear();
  }
}

// Corners are not shared: each gets its own point, colour and index, so a quad's six take 0 to 5
// and the next quad's 6 to 11.
void Sketch::Batch::Add(std::initializer_list<float3> corners, Color color) {
  for (const float3& corner : corners) {
    indices.push_back(static_cast<int>(points.size()));
    points.push_back(corner);
    colors.push_back(ToColor32(color));
  }
}

}  // namespace Engine
