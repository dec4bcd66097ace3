// Makes the props: their meshes and the descriptions of their templates. See docs/art.md.

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "art/props/Part.h"
#include "engine/host/Assets.h"

namespace Isleforge::PropArt {
namespace {

/// Clear of the joints of every pattern.
constexpr float2 plainSpot{0.41f, 0.37f};
/// Meshes are painted from the first cell of the atlas.
constexpr float cellsAcross = 4;

/// Turns the catalogue into the kit, storing each distinct shape once.
class Packer {
 public:
  // A swatch is known by its place in the palette file, so reordering that list changes the index
  // UvOf hands to the atlas. A missing "swatches" or "name" makes at() throw, which ends the run
  // in main.
  explicit Packer(const std::filesystem::path& paletteFile) {
    const nlohmann::json palette = nlohmann::json::parse(ReadWholeFile(paletteFile));
    for (const nlohmann::json& swatch : palette.at("swatches")) swatches.push_back(swatch.at("name"));
  }

  // Use a Packer for one catalogue: the kit is moved out at the end while shapes keeps its
  // entries, and IndexOf needs the two in step.
  PropKit Pack(const Catalogue& catalogue) {
    for (const Part& prop : catalogue.props) AddPart(prop, 0, kit.templates.emplace_back());
    for (const Shape& shape : catalogue.washing) kit.washing.push_back(IndexOf(shape));
    return std::move(kit);
  }

 private:
  // Flattens the tree into one list, a parent ahead of its children, with depth recording the
  // nesting. A root with children A and B, where A has a child C, gives root 0, A 1, C 2, B 1.
  void AddPart(const Part& part, uint8_t depth, PropKit::Template& parts) {
    PartDescription& description = parts.emplace_back(part.description);
    description.depth = depth;
    for (const Part::Style& style : part.styles) {
      std::vector<uint16_t>& indexes = description.styles.emplace_back();
      for (const Shape& shape : style) {
        indexes.push_back(IndexOf(shape));
        // Windows colour themselves.
        const bool own = std::ranges::any_of(shape.corners, &Paint::own, &Shape::Vertex::paint);
        // One corner with its own paint, in one style, is enough to mark the whole part.
        if (own && description.role != Role::Window) description.traits |= PartDescription::Colored;
      }
    }
    // Adding children can move the entries of parts in memory, so description must not be used
    // from here on.
    for (const Part& child : part.children) AddPart(child, depth + 1, parts);
  }

  template <class T>
  static size_t FindOrAdd(std::vector<T>& list, const T& entry) {
    const size_t index = std::ranges::find(list, entry) - list.begin();
    if (index == list.size()) list.push_back(entry);
    return index;
  }

  uint16_t IndexOf(const Shape& shape) {
    const size_t index = FindOrAdd(shapes, shape);
    // shapes[i] and kit.meshes[i] belong together. With three shapes known, a new one gets index
    // 3, equal to the mesh count, so its mesh is built; a known one gets 0 to 2 and reuses its
    // mesh.
    if (index == kit.meshes.size()) kit.meshes.push_back(MeshOf(shape));
    return static_cast<uint16_t>(index);
  }

  PropMeshData MeshOf(const Shape& shape) const {
    PropMeshData mesh;
    std::vector<Shape::Vertex> vertices;
    // Equal corners share a vertex: triangles a b c and a c d give four vertices and the indexes 0
    // 1 2 0 2 3.
    for (const Shape::Vertex& corner : shape.corners) mesh.triangles.push_back(FindOrAdd(vertices, corner));
    for (const Shape::Vertex& vertex : vertices) {
      mesh.vertices.push_back(vertex.position / blockSize);
      mesh.normals.push_back(vertex.normal);
      mesh.uvs.push_back(UvOf(vertex.paint) / cellsAcross);
    }
    return mesh;
  }

  float2 UvOf(Paint paint) const {
    if (paint.swatch.empty()) return Atlas::PatternUv(paint.surface, plainSpot);
    const auto found = std::ranges::find(swatches, paint.swatch);
    // A misspelt swatch stops the run here, before the kit is written.
    if (found == swatches.end()) throw std::invalid_argument(fmt::format("the palette has no {}", paint.swatch));
    return Atlas::SwatchUv(static_cast<int>(found - swatches.begin()));
  }

  std::vector<std::string> swatches;
  std::vector<Shape> shapes;
  PropKit kit;
};

void MakeKit(const std::filesystem::path& outFolder, const std::filesystem::path& writtenFolder) {
  Catalogue catalogue;
  for (const auto add :
       {AddWindows, AddDoors, AddRoofProps, AddLamps, AddFurniture, AddPlants, AddWires, AddPropellers}) {
    add(catalogue);
  }
  const std::vector<uint8_t> bytes = Packer(writtenFolder / "palette.json").Pack(catalogue).Encode();
  // Decoding comes before the output file is opened, so an exception here leaves an earlier kit
  // untouched. The counts printed below are those of the decoded copy.
  const PropKit kit = PropKit::Decode(bytes);

  std::ofstream file(outFolder / PropKit::assetName, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Flushing pushes out what is still buffered, and the stream remembers earlier errors, so a
  // failed open or write is caught here too.
  if (!file.flush()) throw std::runtime_error("cannot write the kit");
  fmt::print("{} props, {} meshes, {} KB\n", kit.templates.size(), kit.meshes.size(), bytes.size() / 1024);
}

}  // namespace
}  // namespace Isleforge::PropArt

int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: art-props OUT_DIR WRITTEN_DIR");
  Isleforge::PropArt::MakeKit(argv[1], argv[2]);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "art-props: {}\n", error.what());
  return 1;
}
