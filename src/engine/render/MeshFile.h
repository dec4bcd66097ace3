#pragma once

#include <string>
#include <string_view>

// A triangle mesh as an asset: each stream's length and then its entries, as they lie in memory.
namespace Engine {

class Mesh;

std::string EncodeMesh(const Mesh& mesh);
/// Throws `AssetError`.
void LoadMesh(Mesh& mesh, std::string_view assetName);

}  // namespace Engine
