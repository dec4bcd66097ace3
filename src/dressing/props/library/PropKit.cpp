/*
 * Turns a `PropKit` into bytes and back. `Encode` writes a signature and then the fields that
 * `Layout` lists; `Decode` reads them in the same order and validates meshes, templates and
 * washing before it hands the kit out. Code that uses a decoded kit can therefore index its meshes
 * and walk its hierarchies without checks of its own. Failed checks are thrown as `FormatError`
 * and leave `Decode` as `AssetError`.
 */
#include "dressing/props/library/PropKit.h"

#include <array>

#include "engine/codecs/Records.h"
#include "engine/host/Assets.h"

namespace Isleforge::Props {
namespace {

using Role = PartDescription::Role;

constexpr std::array<char, 8> signature{'Q', 'U', 'A', 'Y', 'P', 'R', 'P', '1'};
/// No length, angle or priority comes near this.
constexpr float largestNumber = 400;
constexpr float longestReach = 8;

// One list of fields serves both writer and reader, so the two cannot drift apart. The order here
// is the file format: a change to it makes existing kits unreadable and calls for a new signature.
struct Layout {
  static void Fields(auto& io, Is<PartDescription::Collider> auto& it) { io(it.layer, it.bounds); }
  static void Fields(auto& io, Is<PartDescription> auto& it) {
    io(it.name, it.depth, it.role, it.traits, it.position, it.rotation, it.scaleVariance, it.rotationVariance,
       it.posVariance, it.styles, it.priority, it.sound, it.colliders, it.wire);
  }
  static void Fields(auto& io, Is<PropMeshData> auto& it) { io(it.vertices, it.normals, it.uvs, it.triangles); }
  static void Fields(auto& io, Is<PropKit> auto& it) { io(it.meshes, it.templates, it.washing); }
};

void Require(bool holds, const char* problem) {
  if (!holds) throw FormatError(problem);
}

// NaN fails too, since it compares false with any limit.
bool IsWithin(float3 values, float limit) { return glm::all(glm::lessThanEqual(glm::abs(values), float3(limit))); }

bool IsNear(float3 point) { return IsWithin(point, longestReach); }

void ValidateIndexes(const auto& indexes, size_t count, const char* problem) {
  // An empty list is refused as well. A negative triangle index becomes a huge `size_t` and fails
  // the comparison.
  Require(!indexes.empty() && std::ranges::all_of(indexes, [count](size_t index) { return index < count; }), problem);
}

void Validate(const PropMeshData& mesh) {
  const size_t count = mesh.vertices.size();
  Require(mesh.normals.size() == count && mesh.uvs.size() == count && mesh.triangles.size() % 3 == 0,
          "a mesh's streams differ in length");
  ValidateIndexes(mesh.triangles, count, "a triangle names a missing vertex");
  Require(std::ranges::all_of(mesh.vertices, IsNear), "a vertex is out of range");
}

void Validate(const PartDescription& part, const PropKit& kit) {
  // Relies on `Washing` being the last role; one added after it would be refused here.
  Require(part.role <= Role::Washing, "a part has an unknown role");
  Require(static_cast<unsigned>(part.sound) < ManySoundsManager::soundTypeCount, "a part has an unknown sound");
  Require(IsNear(part.position) && IsNear(part.posVariance) && IsWithin(float3(part.scaleVariance), 1) &&
              IsWithin(part.rotation, largestNumber) &&
              IsWithin({part.rotationVariance, part.priority, 0}, largestNumber),
          "a part's numbers are out of range");
  // A part may have no styles, but a style that is there must hold a mesh: `PropLibrary::AddLook`
  // takes the first of the first unasked.
  for (const auto& style : part.styles) ValidateIndexes(style, kit.meshes.size(), "a part names a missing mesh");
  for (const auto& [layer, bounds] : part.colliders) {
    Require(layer <= PropCollider::Layer::Self && IsNear(bounds.min) && IsNear(bounds.max),
            "a collider is out of range");
  }
}

void Validate(const PropKit::Template& parts, const PropKit& kit) {
  Require(!parts.empty() && parts[0].depth == 0, "a prop has no root");
  for (size_t i = 0; i < parts.size(); ++i) {
    // Depth may rise by one at a time but fall by any amount, though not to 0, which leaves a
    // single root. Depths 0, 1, 2, 1 pass; 0, 1, 3 fail, as 3 is more than 1 + 1.
    Require(i == 0 || (parts[i].depth > 0 && parts[i].depth <= parts[i - 1].depth + 1), "a part has no parent");
    Validate(parts[i], kit);
  }
}

}  // namespace

std::vector<uint8_t> PropKit::Encode() const {
  RecordWriter<Layout> writer;
  writer(signature, *this);
  return std::move(writer.bytes);
}

PropKit PropKit::Decode(std::span<const uint8_t> bytes) try {
  RecordReader<Layout> reader(bytes);
  std::array<char, 8> found{};
  reader(found);
  // Checked before the kit is read, so that a foreign file is refused for what it is and not for
  // some odd field.
  Require(found == signature, "it is not a prop kit of this version");
  PropKit kit;
  reader(kit);
  Require(reader.remaining() == 0, "it goes on past its end");

  for (const PropMeshData& mesh : kit.meshes) Validate(mesh);
  for (const Template& parts : kit.templates) Validate(parts, kit);
  ValidateIndexes(kit.washing, kit.meshes.size(), "the washing names a missing mesh");
  return kit;
} catch (const FormatError& error) {
  throw AssetError(assetName, error.what());
}

}  // namespace Isleforge::Props
