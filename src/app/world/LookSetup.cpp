/*
 * Builds everything that decides how the world looks: palette, materials, lookup textures, the
 * three bakers, and the planes for sea and sky. The order in AddLook matters. The palette is
 * loaded first because materials and textures read its colours, the materials come before the sun
 * because its shadow plane needs one, and the shadow baker comes before the lamp baker, which
 * takes a reference to it. Each baker has a disabled camera whose mask picks the layers it sees.
 */
#include "app/world/WorldSetup.h"
#include "engine/render/MeshRenderer.h"
#include "modules/look/AoBaker.h"
#include "modules/look/LampBaker.h"
#include "modules/look/LookTextures.h"
#include "modules/look/MaterialMaster.h"
#include "modules/look/Palette.h"
#include "modules/look/ShadowBaker.h"
#include "modules/look/TexturePngMaster.h"
#include "world/LayerMaster.h"

namespace Isleforge {
namespace {

constexpr int shadowResolution = 2048;
constexpr float everywhere = 1e6f;

// By the sun's height: night, dusk, golden evening, afternoon, noon.
const Gradient sunlight{{{0, Rgb(0x000000)},
                         {0.025f, Rgb(0xe09050)},
                         {0.1f, Rgb(0xffcc80)},
                         {0.25f, Rgb(0xf0d6a8)},
                         {0.5f, Rgb(0xdccca0)},
                         {1, Rgb(0xc8bc9c)}}};
// Used as the baker's shadow colour. At height 0 the sunlight is black while this is still a blue,
// so the night keeps some light.
const Gradient skylight{{{0, Rgb(0x42669c)},
                         {0.025f, Rgb(0x9496bc)},
                         {0.1f, Rgb(0xbcb8d0)},
                         {0.25f, Rgb(0xbac6de)},
                         {0.5f, Rgb(0xc4d3ec)},
                         {1, Rgb(0xd2dcee)}}};
// Used as the baker's background colour, with stops at the same heights as the other two gradients
// so that all three change together.
const Gradient haze{{{0, Rgb(0x244470)},
                     {0.025f, Rgb(0xe8b09c)},
                     {0.1f, Rgb(0xffdab0)},
                     {0.25f, Rgb(0xdcecea)},
                     {0.5f, Rgb(0xc8e6ea)},
                     {1, Rgb(0xc4e6ee)}}};

/// A level square round its object's origin.
class Plane : public Component {
 public:
  // A side of 10 gives corners at -5 and 5, all at height 0.
  explicit Plane(float side) {
    const float half = side / 2;
    mesh.SetVertices(std::array<float3, 4>{{{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}}});
    // Both triangles run round in the same sense, so they face the same way, upwards. Reversing
    // one would turn half of the plane over.
    mesh.SetTriangles(std::array{0, 1, 2, 2, 3, 0});
  }

  // Owned by the component, while the mesh filter merely points to it, so the mesh lasts as long
  // as the object that shows it.
  Mesh mesh;
};

// Returns the mesh so that the caller can still adjust it, as AddBackdrop does with the bounds.
Mesh& ShowPlane(SceneObject& object, float side, const Material& material) {
  return *ShowMesh(object, &object.Add<Plane>(side).mesh, &material).sharedMesh;
}

Camera& AddBakingCamera(SceneObject& object, uint32_t cullingMask) {
  Camera& cam = object.Add<Camera>();
  // Disabled so that it does not draw along with the ordinary cameras. It is there for a baker to
  // use when it bakes.
  cam.SetEnabled(false);
  cam.orthographic = true;
  cam.cullingMask = cullingMask;
  cam.backgroundColor = Color(0);
  return cam;
}

// Needs a loaded palette in the hub. It stores the hub's pointer to the material master, which
// most of the later setup steps read.
void AddMaterials(WorldMaster& master, SceneObject& object) {
  MaterialMaster& materials = object.Add<MaterialMaster>();
  master.materialMaster = &materials;
  materials.master = &master;
  materials.backgroundColor = Rgb(0x88f0ff);
  materials.grassColor = ToColor(master.palette->SurfaceColor("grass"));
  // Takes the first roof colour, so the palette must have at least one.
  materials.roofColor = ToColor(master.palette->roofColors[0]);
  materials.stoneColor = ToColor(master.palette->stoneColor);

  // Several materials name the same shader, yet each call makes one of its own, so values set on
  // the ground do not show up on the houses.
  materials.houseMaterial = &materials.AddMaterial("world/Building");
  materials.groundMaterial = &materials.AddMaterial("world/Building");
  materials.mirrorHouseMaterial = &materials.AddMaterial("world/Building");
  materials.fenceMaterial = &materials.AddMaterial("world/Building", {"TWO_SIDED"});
  materials.propMaterial = &materials.AddMaterial("world/Prop");
  materials.doorMaterial = &materials.AddMaterial("world/Prop");
  materials.windowMaterial = &materials.AddMaterial("world/Window");
  materials.hole0 = &materials.AddMaterial("world/Window");
  materials.waterMaterial = &materials.AddMaterial("world/Sea");
  materials.sandMaterial = &materials.AddMaterial("world/Sand");
  materials.shoreWaterMaterial = &materials.AddMaterial("world/Foam");
  materials.gridMaterial = &materials.AddMaterial("world/Grid");
  materials.borderMaterial = &materials.AddMaterial("world/Border");
}

void AddTextures(WorldMaster& master, SceneObject& object) {
  TexturePngMaster& textures = object.Add<TexturePngMaster>();
  master.texturePngMaster = &textures;
  textures.master = &master;
  textures.houseTex = {LookTextures::MakeHouse(*master.palette), nullptr, "_HouseTex"};
  textures.typeTex = {LookTextures::MakeTypes(*master.palette), nullptr, "_TypeTex"};
  // Only the shader name is set here; unlike the two textures above, this one gets no picture yet.
  textures.paletteTex.shaderName = "_PaletteTex";
  textures.bakeShader = &Shader::Named("bake/Atlas");
}

void AddSun(WorldMaster& master, SceneObject& object) {
  ShadowBaker& baker = object.Add<ShadowBaker>();
  master.shadowBaker = &baker;
  // Starts switched off, so adding it does not set off a bake.
  baker.SetEnabled(false);
  baker.master = &master;
  baker.shader = &Shader::Named("bake/Shadow");
  baker.resolution = shadowResolution;
  baker.noiseTex = LookTextures::MakeNoise();
  baker.sunColor = sunlight;
  baker.shadowColor = skylight;
  baker.bgColor = haze;

  SceneObject& eye = object.AddChild("Camera");
  // The default layer is a number and has to be shifted into a mask, while the other two are masks
  // already. The shift binds tighter than the bar, so no brackets are needed. Objects that exist
  // only to cast shadows are included here.
  baker.cam =
      &AddBakingCamera(eye, 1u << LayerMaster::defaultLayer | LayerMaster::propMask | LayerMaster::onlyShadowsMask);
  eye.Add<ShadowBakerCamera>().cam = baker.cam;

  baker.shadowPlane = &object.AddChild("ShadowPlane");
  ShowPlane(*baker.shadowPlane, 10, master.materialMaster->AddMaterial("world/SeaShadow"));
}

void AddLamplight(WorldMaster& master, SceneObject& object) {
  // The mask differs from the sun's in one place: it takes in the objects that cast no shadow and
  // leaves out those that only cast one.
  object.Add<LampBaker>(
      *master.shadowBaker,
      AddBakingCamera(object, 1u << LayerMaster::defaultLayer | LayerMaster::propMask | LayerMaster::noShadowsMask));
}

void AddOcclusion(WorldMaster& master, SceneObject& object) {
  AoBaker& baker = object.Add<AoBaker>();
  master.aoBaker = &baker;
  baker.master = &master;
  // This camera sees the occlusion layer alone, so only what is put on that layer can darken
  // anything.
  baker.cam = &AddBakingCamera(object, 1u << LayerMaster::aoLayer);
  baker.shader = &Shader::Named("bake/Layers");
  baker.spreaderShader = &Shader::Named("bake/Spread");
  baker.marchingSquaresShader = &Shader::Named("bake/ColorLookup");
  baker.stackShader = &Shader::Named("world/Stack");
}

/// Their shaders keep the sea and the sky round whichever camera looks.
void AddBackdrop(SceneObject& object, const Material& material) {
  // Culling goes by the bounds of the mesh, and those of a plane of side 2 reach just 1 from its
  // origin. Without the huge box the sea and the sky would vanish whenever that small square left
  // the view.
  ShowPlane(object, 2, material).SetBounds({float3(-everywhere), float3(everywhere)});
}

}  // namespace

void AddLook(WorldMaster& master) {
  SceneObject& look = master.object().AddChild("Look");
  master.palette = &look.Add<Palette>();
  master.palette->Load();
  AddMaterials(master, look);
  AddTextures(master, look);
  AddSun(master, look.AddChild("Sun"));
  AddLamplight(master, look.AddChild("Lamplight"));
  AddOcclusion(master, look.AddChild("Occlusion"));
  AddBackdrop(look.AddChild("Sea"), *master.materialMaster->waterMaterial);
  AddBackdrop(look.AddChild("Sky"), master.materialMaster->AddMaterial("world/Sky"));
}

}  // namespace Isleforge
