#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlCopy.h"

namespace Engine {

/// One buffer for each of a mesh's streams. A stream's number is its attribute's location in every shader.
class GlMesh : public GlCopy {
 public:
  explicit GlMesh(const GlContextRef& context);
  ~GlMesh() override;

  /// Uploads what has changed and binds the vertex array. False if an index names no vertex.
  static bool Bind(const Mesh& mesh, const GlContextRef& context);

 private:
  void Upload(const Mesh& mesh);
  template <class T>
  void Send(const Mesh& mesh, int stream, GLenum binding, const std::vector<T>& values);
  template <class T>
  void SendAttribute(const Mesh& mesh, int stream, const std::vector<T>& values);

  GLuint vertexArray = 0;
  GLuint buffers[Mesh::StreamCount] = {};
  size_t capacities[Mesh::StreamCount] = {};  ///< In entries.
  bool indicesInRange = false;
};

}  // namespace Engine
