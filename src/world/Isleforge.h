#pragma once

// The game's namespaces, each open to the others, and the classes that the hubs point to.

namespace Engine {}
namespace Brenn::Utils {}
namespace Brenn::Hex {}

namespace Isleforge {

class AoBaker;
class BigMeshMaster;
class BootMaster;
class BorderDrawer;
class ClickEffect;
class HoverData;
class HoverHightlight;
class Maker;
class MaterialMaster;
class MetaSave;
class MiscReferences;
class ObjExporter;
class Palette;
class Sandbanker;
class SaveCamera;
class SaveData;
class SaveDataScripableObject;
class SaveSystem;
class ScreenshotCamera;
class ShadowBaker;
class TextSaveSystem;
class TexturePngMaster;
class VoxelBobEffect;
class WorldMaster;
class WorldMeshes;

namespace Audio {
class AudioSourcePool;
class ManySoundsManager;
class UiAudio;
}  // namespace Audio

namespace Graphs {
class Corner;
class Graph;
class Qube;
class Square;
class Voxel;
}  // namespace Graphs

namespace Life {
class BirdFlock;
class ButterflyFlock;
}  // namespace Life

namespace Modules {
class ModuleBuilder;
class ModuleLibrary;
class WaveFunctionCollapse;
}  // namespace Modules

namespace Props {
class PropMeshAnimator;
class PropPlacer;
}  // namespace Props

namespace Quads::GridGeneration {
class GridGenerator;
}

namespace SceneProcessing {}

namespace Ui {
class Dim;
class LoadingUi;
class UiMaster;
}  // namespace Ui

using namespace Engine;
using namespace Brenn::Hex;
using namespace Brenn::Utils;
using namespace Audio;
using namespace Graphs;
using namespace Life;
using namespace Modules;
using namespace Props;
using namespace Quads;
using namespace Quads::GridGeneration;
using namespace SceneProcessing;
using namespace Ui;

}  // namespace Isleforge
