#include "engine/render/MeshFile.h"

#include <cstring>
#include <utility>

#include "engine/host/Assets.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

template <class T>
void AppendStream(std::string& file, const std::vector<T>& stream) {
  const auto count = static_cast<uint32_t>(stream.size());
  file.append(reinterpret_cast<const char*>(&count), sizeof count);
  if (count > 0) file.append(reinterpret_cast<const char*>(stream.data()), count * sizeof(T));
}

class StreamReader {
 public:
  explicit StreamReader(std::string_view assetName) : assetName(assetName), file(Assets::ReadText(assetName)) {}

  template <class T>
  std::vector<T> Next() {
    uint32_t count;
    std::memcpy(&count, Take(sizeof count), sizeof count);
    const char* entries = Take(count * sizeof(T));
    std::vector<T> stream(count);
    std::copy_n(entries, count * sizeof(T), reinterpret_cast<char*>(stream.data()));
    return stream;
  }

 private:
  const char* Take(size_t bytes) {
    if (bytes > file.size() - cursor) throw AssetError(assetName, "it ends too soon");
    return file.data() + std::exchange(cursor, cursor + bytes);
  }

  std::string_view assetName;
  std::string file;
  size_t cursor = 0;
};

}  // namespace

std::string EncodeMesh(const Mesh& mesh) {
  std::string file;
  AppendStream(file, mesh.vertices());
  AppendStream(file, mesh.normals());
  AppendStream(file, mesh.tangents());
  AppendStream(file, mesh.colors());
  for (int channel = 0; channel < Mesh::uvChannelCount; ++channel) AppendStream(file, mesh.uvs(channel));
  AppendStream(file, mesh.triangles());
  return file;
}

void LoadMesh(Mesh& mesh, std::string_view assetName) {
  StreamReader reader(assetName);
  mesh.SetVertices(reader.Next<float3>());
  mesh.SetNormals(reader.Next<float3>());
  mesh.SetTangents(reader.Next<float4>());
  mesh.SetColors(reader.Next<Color32>());
  for (int channel = 0; channel < Mesh::uvChannelCount; ++channel) mesh.SetUvs(channel, reader.Next<float2>());
  mesh.SetTriangles(reader.Next<int>());
  for (int index : mesh.triangles()) {
    if (index < 0 || index >= mesh.vertexCount()) throw AssetError(assetName, "an index is out of range");
  }
}

}  // namespace Engine
