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
  glBindVertexArray(copy.vertexArray);
  if (const unsigned stale = std::exchange(mesh.deviceSlot.staleParts, 0)) copy.Upload(mesh, stale);
  return copy.indicesInRange;
}

void GlMesh::Upload(const Mesh& mesh, unsigned staleStreams) {
  const size_t vertexCount = mesh.vertices().size();
  const auto send = [&]<class T>(int stream, GLenum binding, const std::vector<T>& values) {
    glBindBuffer(binding, buffers[stream]);
    if (!(staleStreams >> stream & 1)) return;
    glBufferData(binding, values.size() * sizeof(T), values.data(), mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
  };
  const auto sendAttribute = [&]<class T>(int stream, const std::vector<T>& values) {
    constexpr bool isColor = std::is_same_v<T, Color32>;
    send(stream, GL_ARRAY_BUFFER, values);
    glVertexAttribPointer(stream, T::length(), isColor ? GL_UNSIGNED_BYTE : GL_FLOAT, isColor, 0, nullptr);
    (values.size() >= vertexCount ? glEnableVertexAttribArray : glDisableVertexAttribArray)(stream);
  };

  sendAttribute(Mesh::Positions, mesh.vertices());
  sendAttribute(Mesh::Normals, mesh.normals());
  sendAttribute(Mesh::Tangents, mesh.tangents());
  sendAttribute(Mesh::Colors, mesh.colors());
  for (int channel = 0; channel < Mesh::uvChannelCount; ++channel)
    sendAttribute(Mesh::Uv0 + channel, mesh.uvs(channel));
  send(Mesh::Indices, GL_ELEMENT_ARRAY_BUFFER, mesh.triangles());

  unsigned highest = 0;
  for (const int index : mesh.triangles()) highest = std::max(highest, static_cast<unsigned>(index));
  indicesInRange = highest < vertexCount;
}

}  // namespace Engine
