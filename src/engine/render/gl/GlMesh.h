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
  void Upload(const Mesh& mesh, unsigned staleStreams);

  GLuint vertexArray = 0;
  GLuint buffers[Mesh::StreamCount] = {};
  bool indicesInRange = false;
};

}  // namespace Engine
