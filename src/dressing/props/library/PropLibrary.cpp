/*
 * Turns the plain data of a kit into meshes and prop templates. The constructor makes the meshes
 * first, as styles and the washing list point to them, and then registers the templates in the
 * kit's order. Each gets a builder that calls `Build`, which walks the flat list of parts
 * recursively and gives objects their nodes, roles, looks and poses. `PropPlacer` runs that
 * builder for the template and again for new instances, so the library must stay where it is for
 * as long as props are made.
 */
#include "dressing/props/library/PropLibrary.h"

#include "dressing/life/BirdLanding.h"
#include "dressing/life/ButterflyLanding.h"
#include "dressing/props/MiscReferences.h"
#include "dressing/props/PropPlacer.h"
#include "dressing/props/parts/PropBehaviours.h"
#include "dressing/props/parts/PropWallFit.h"
#include "dressing/props/parts/PropWireMeshes.h"
#include "dressing/props/parts/Window.h"
#include "engine/host/Assets.h"
#include "engine/scene/SceneObject.h"
#include "modules/look/MaterialMaster.h"
#include "world/LayerMaster.h"
#include "world/WorldMaster.h"

namespace Isleforge::Props {
namespace {

using Role = PartDescription::Role;

/// Both edges of a flag lie in the atlas's plaster, either side of the u at which world/Bunting.glsl tells them apart.
constexpr float4 flagPattern{0.1f, 0.125f, 0.15f, 0.125f};

// The exception passes through the builder to `AddTemplate`, which reports it as a fault of the
// kit.
SceneObject& ChildOf(const SceneObject& part, int index) {
  if (index >= part.childCount()) throw std::invalid_argument(part.name + " lacks a part");
  return part.child(index);
}

void AddNode(SceneObject& object, const PartDescription& part) {
  if (part.traits & PartDescription::Node) {
    PropNode& node = object.Add<PropNode>();
    node.priority = part.priority;
    node.appearanceSound = part.sound;
    // A hook starts with no motivation, so it stays hidden until another node that is on motivates
    // it; other nodes start with 1.
    node.motivations = part.role != Role::Hook;
  }
  for (const auto& [layer, bounds] : part.colliders) object.Add<PropCollider>(layer, bounds);
}

void AddPose(SceneObject& object, const PartDescription& part) {
  if (part.traits & PartDescription::FitsCell) object.Add<PropNgonScaler>();
  if (part.traits & PartDescription::FitsWall) object.Add<PropWallFit>();
  // A part with nothing to vary gets no transformer.
  if (part.scaleVariance == 0 && part.rotationVariance == 0 && part.posVariance == float3(0)) return;
  PropTransformer& transformer = object.Add<PropTransformer>();
  transformer.scaleVariance = part.scaleVariance;
  transformer.rotationVariance = part.rotationVariance;
  transformer.posVariance = part.posVariance;
}

// The hook must be the first child and already have its node, which holds because `Build` finishes
// the children before it adds a part's role.
void AddAnchor(SceneObject& object, const Prop& wire) {
  const SceneObject& hook = ChildOf(object, 0);
  PropWireAnchor& anchor = object.Add<PropWireAnchor>();
  anchor.srcWire = wire.object().Get<PropWire>();
  anchor.wireConnectorNode = hook.Get<PropNode>();
  anchor.connectPos = hook.localPosition();
}

}  // namespace

PropLibrary::PropLibrary(WorldMaster& master, PropKit kit)
    : buntingMaterial(master.materialMaster->AddMaterial("world/Bunting")),
      splashMaterial(master.materialMaster->AddMaterial("world/Downwash")),
      master(master) {
  for (const PropMeshData& data : kit.meshes) {
    Mesh& mesh = meshes.emplace_back();
    mesh.SetVertices(data.vertices);
    mesh.SetNormals(data.normals);
    mesh.SetUvs(0, data.uvs);
    mesh.SetTriangles(data.triangles);
  }
  for (const uint16_t index : kit.washing) master.miscReferences->italianMeshes.push_back(&meshes[index]);
  // Order matters: an anchor's role looks up its wire by name while its template is being built,
  // so the wire must have been added before.
  for (PropKit::Template& descriptions : kit.templates) AddTemplate(std::move(descriptions));
}

Prop& PropLibrary::Find(std::string_view name) const {
  Prop* prop = master.propPlacer->FindTemplate(name);
  // `FindTemplate` gives null for an unknown name; here that means a kit that refers to a prop it
  // lacks, or lists it too late.
  if (!prop) throw AssetError(PropKit::assetName, "it has no prop named " + std::string(name));
  return *prop;
}

void PropLibrary::AddTemplate(PropKit::Template descriptions) try {
  // The builder below keeps a reference to this list, so `templates` must not move its elements as
  // it grows.
  std::vector<Part>& parts = templates.emplace_back();
  for (PartDescription& description : descriptions) {
    Part& part = parts.emplace_back(Part{std::move(description)});
    for (const std::vector<uint16_t>& indexes : part.description.styles) {
      std::vector<Mesh*>& style = part.styles.emplace_back();
      for (const uint16_t index : indexes) style.push_back(&meshes[index]);
    }
  }
  master.propPlacer->AddTemplate(parts.front().description.name, [this, &parts](SceneObject& root) {
    // `Build` consumes the span that it is given, so each run starts from a fresh view of the same
    // parts.
    Parts rest = parts;
    Build(root, rest);
  });
} catch (const std::invalid_argument& fault) {
  throw AssetError(PropKit::assetName, fault.what());
}

// Takes the first part for `object`, then the deeper ones after it as children, and leaves the
// rest to the caller. With depths 0, 1, 2, 1 the first child takes the 2 for itself and returns at
// the second 1, which the root then takes. The root's own position and rotation are not applied
// here.
void PropLibrary::Build(SceneObject& object, Parts& parts) const {
  const Part& part = parts.front();
  parts = parts.subspan(1);
  while (!parts.empty() && parts.front().description.depth > part.description.depth) {
    const PartDescription& next = parts.front().description;
    SceneObject& child = object.AddChild(next.name);
    child.SetLocalPosition(next.position);
    child.SetLocalRotation(Euler(next.rotation));
    Build(child, parts);
  }
  // Modifiers apply from the last to the first: a part is posed and its mesh chosen before its role has a say.
  AddNode(object, part.description);
  // Comes after the loop above, because vanes, propellers and anchors look up their children by
  // index.
  AddRole(object, part.description);
  if (!part.styles.empty()) AddLook(object, part);
  AddPose(object, part.description);
}

void PropLibrary::AddLook(SceneObject& object, const Part& part) const {
  const Role role = part.description.role;
  const bool colored = part.description.traits & PartDescription::Colored;
  MeshFilter& filter = ShowMesh(object, part.styles.front().front(), MaterialOf(role));
  // This layer also makes `PropPlacer::ShouldBeBatched` refuse them, so they keep renderers of
  // their own.
  if (role == Role::Propeller || role == Role::Splash) object.layer = LayerMaster::noShadowsLayer;
  // With a single mesh there is nothing to choose. `PropMeshChoice` is told of the colouring
  // itself, so `PropColoredMesh` is added just where there is no choice.
  if (part.styles.size() > 1 || part.styles.front().size() > 1) {
    object.Add<PropMeshChoice>(filter, part.styles, colored);
  } else if (colored) {
    object.Add<PropColoredMesh>();
  }
}

void PropLibrary::AddRole(SceneObject& object, const PartDescription& part) const {
  switch (part.role) {
    case Role::Window: object.Add<Window>(); break;
    case Role::Vane: {
      WindVane& vane = object.Add<WindVane>();
      vane.compass = &ChildOf(object, 0);
      vane.rotator = &ChildOf(object, 1);
      break;
    }
    case Role::Propeller: object.Add<PropPropeller>().waterSplashEffect = &ChildOf(object, 0); break;
    case Role::Perch: object.Add<BirdLanding>(); break;
    case Role::Flower: object.Add<ButterflyLanding>(); break;
    case Role::Anchor: AddAnchor(object, Find(part.wire)); break;
    case Role::Bunting:
      object.Add<PropWire>();
      object.Add<PropWireFlagMesh>().uv = flagPattern;
      break;
    case Role::Washing:
      object.Add<PropWire>();
      object.Add<PropWireItalianMesh>();
      break;
    // Plain parts, splashes and hooks need no component of their own: a splash and a hook are
    // handled by their parents.
    default: break;
  }
}

const Material* PropLibrary::MaterialOf(Role role) const {
  switch (role) {
    case Role::Window: return master.materialMaster->windowMaterial;
    case Role::Bunting: return &buntingMaterial;
    case Role::Splash: return &splashMaterial;
    // Washing and the remaining roles share the common prop material.
    default: return master.materialMaster->propMaterial;
  }
}

}  // namespace Isleforge::Props
