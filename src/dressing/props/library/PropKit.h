#pragma once

#include <span>
#include <string>
#include <vector>

#include "dressing/audio/ManySoundsManager.h"
#include "dressing/props/PropCollider.h"

namespace Isleforge::Props {

/// One object of a prop template, as plain data. Lengths are world units.
struct PartDescription {
  /// The behaviour that the part carries.
  enum class Role : uint8_t {
    Plain,
    Window,
    Vane,       ///< Its two children are the compass and the rotator.
    Propeller,  ///< Its one child is the splash.
    Splash,
    Perch,
    Flower,
    Anchor,  ///< Its one child is the hook, to which the wires are tied.
    Hook,
    Bunting,
    Washing,
  };

  enum Trait : uint8_t {
    Node = 1,
    Colored = 2,   ///< Takes the colour of the block that it stands on.
    FitsCell = 4,  ///< Is scaled with its cell's size.
    FitsWall = 8,  ///< See `PropWallFit`.
  };

  struct Collider {
    PropCollider::Layer layer;
    Bounds bounds;
  };

  std::string name;
  Role role = Role::Plain;
  uint8_t traits = 0;
  float3 position{0};
  float3 rotation{0};  ///< Euler angles in degrees.
  float scaleVariance = 0;
  float rotationVariance = 0;
  float3 posVariance{0};

  /// Indexes into `PropKit::meshes`, as `PropMeshChoice` chooses from them. Empty if it shows nothing.
  std::vector<std::vector<uint16_t>> styles;

  // Of a node.
  float priority = 0;
  ManySoundsManager::SoundType sound = ManySoundsManager::SoundType::None;
  std::vector<Collider> colliders;

  std::string wire;   ///< Of an anchor: the template of its wires, which comes before it in the kit.
  uint8_t depth = 0;  ///< 0 for the root. A part is a child of the last one before it that is less deep.
};

struct PropMeshData {
  std::vector<float3> vertices;
  std::vector<float3> normals;
  std::vector<float2> uvs;
  std::vector<int> triangles;
};

/// All the props, as art/props makes them and the game loads them.
struct PropKit {
  static constexpr const char* assetName = "props.kit";
  using Template = std::vector<PartDescription>;

  std::vector<uint8_t> Encode() const;
  /// Throws `AssetError` unless every number, index and hierarchy in it is sound.
  static PropKit Decode(std::span<const uint8_t> bytes);

  std::vector<PropMeshData> meshes;
  std::vector<Template> templates;  ///< Each is named by its root, which comes first.
  std::vector<uint16_t> washing;    ///< The meshes that hang on washing lines.
};

}  // namespace Isleforge::Props
