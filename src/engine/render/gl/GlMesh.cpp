/*
 * Keeps a mesh's streams in GL buffers behind one vertex array. Bind is the way in: it makes the
 * copy if needed, binds the vertex array and, when the mesh is marked stale, has Upload pass each
 * stream to Send. That sends only the entries that changed or, into new storage, all of them.
 */
#include "engine/render/gl/GlMesh.h"

#include <utility>

namespace Engine {

GlMesh::GlMesh(const GlContextRef& context) : GlCopy(context) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(Mesh::StreamCount, buffers);
}

GlMesh::~GlMesh() {
  if (!contextAlive()) return;
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(Mesh::StreamCount, buffers);
}

bool GlMesh::Bind(const Mesh& mesh, const GlContextRef& context) {
  GlMesh& copy = In<GlMesh>(mesh.deviceSlot, context);
  // Bound before Upload, because the vertex array records the index buffer and the attribute
  // pointers set there.
  glBindVertexArray(copy.vertexArray);
  if (std::exchange(mesh.deviceSlot.stale, false)) copy.Upload(mesh);
  return copy.indicesInRange;
}

void GlMesh::Upload(const Mesh& mesh) {
  SendAttribute(mesh, Mesh::Positions, mesh.vertices());
  SendAttribute(mesh, Mesh::Normals, mesh.normals());
  SendAttribute(mesh, Mesh::Tangents, mesh.tangents());
  SendAttribute(mesh, Mesh::Colors, mesh.colors());
  for (int uv = 0; uv < Mesh::uvChannelCount; ++uv) SendAttribute(mesh, Mesh::Uv0 + uv, mesh.uvs(uv));
  Send(mesh, Mesh::Indices, GL_ELEMENT_ARRAY_BUFFER, mesh.triangles());

  unsigned highest = 0;
  // As unsigned, a negative index becomes huge (-1 is 4294967295) and fails the test as well.
  for (const int index : mesh.triangles()) highest = std::max(highest, static_cast<unsigned>(index));
  indicesInRange = highest < mesh.vertices().size();
}

template <class T>
void GlMesh::Send(const Mesh& mesh, int stream, GLenum binding, const std::vector<T>& values) {
  StreamRange stale = std::exchange(mesh.staleRanges[stream], {});
  stale.end = std::min(stale.end, values.size());
  glBindBuffer(binding, buffers[stream]);

  // Fresh storage also spares a whole rewrite the wait for draws that still read the old.
  const bool rewritten = !stale.empty() && stale.end - stale.first == values.size();
  if (rewritten || values.size() > capacities[stream]) {
    // A dynamic stream of 1000 entries gets room for 1250 and can grow into it without new
    // storage.
    capacities[stream] = values.size() + (mesh.dynamic ? values.size() / 4 : 0);
    glBufferData(binding, capacities[stream] * sizeof(T), nullptr, mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    stale = {0, values.size()};
  }
  if (stale.empty()) return;
  glBufferSubData(binding, stale.first * sizeof(T), (stale.end - stale.first) * sizeof(T), &values[stale.first]);
}

template <class T>
void GlMesh::SendAttribute(const Mesh& mesh, int stream, const std::vector<T>& values) {
  constexpr bool isColor = std::is_same_v<T, Color32>;
  Send(mesh, stream, GL_ARRAY_BUFFER, values);
  // Takes the buffer that Send has just bound. Colour bytes are normalised, 255 to 1.0; a stream
  // shorter than the vertices is turned off below and yields a constant.
  glVertexAttribPointer(stream, T::length(), isColor ? GL_UNSIGNED_BYTE : GL_FLOAT, isColor, 0, nullptr);
  (values.size() >= mesh.vertices().size() ? glEnableVertexAttribArray : glDisableVertexAttribArray)(stream);
}

}  // namespace Engine
