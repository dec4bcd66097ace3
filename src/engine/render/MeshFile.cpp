/*
 * Writes a mesh's streams to bytes and reads them back. `EncodeMesh` and `LoadMesh` must go
 * through the streams in the same order, positions first and indices last. The topology is not
 * stored, and loading gives triangles.
 */
#include "engine/render/MeshFile.h"

#include "engine/codecs/Records.h"
#include "engine/host/Assets.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

/// The file holds plain lists only.
struct Layout {};

template <class T>
std::vector<T> NextStream(RecordReader<Layout>& reader) {
  std::vector<T> stream;
  reader(stream);
  return stream;
}

}  // namespace

std::string EncodeMesh(const Mesh& mesh) {
  RecordWriter<Layout> writer;
  writer(mesh.vertices(), mesh.normals(), mesh.tangents(), mesh.colors());
  for (int channel = 0; channel < Mesh::uvChannelCount; ++channel) writer(mesh.uvs(channel));
  writer(mesh.triangles());
  return std::string(AsText(writer.bytes));
}

// Streams are set as they are read, so a load that throws partway leaves the mesh changed.
void LoadMesh(Mesh& mesh, std::string_view assetName) try {
  const Bytes file = Assets::ReadBytes(assetName);
  RecordReader<Layout> reader(file);
  mesh.SetVertices(NextStream<float3>(reader));
  mesh.SetNormals(NextStream<float3>(reader));
  mesh.SetTangents(NextStream<float4>(reader));
  mesh.SetColors(NextStream<Color32>(reader));
  for (int channel = 0; channel < Mesh::uvChannelCount; ++channel) mesh.SetUvs(channel, NextStream<float2>(reader));
  mesh.SetTriangles(NextStream<int>(reader));
  // The limit is the number of vertices read above: with 4 of them, indices 0 to 3 pass.
  for (int index : mesh.triangles()) {
    if (index < 0 || index >= mesh.vertexCount()) throw FormatError("an index is out of range");
  }
} catch (const FormatError& error) {
  throw AssetError(assetName, error.what());
}

}  // namespace Engine
