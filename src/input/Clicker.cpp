/*
 * Carries out clicks on the hovered voxel, with their effects and sounds, and turns drags into
 * camera rotation. The click methods trust the hover's flags, so the hover has to be up to date
 * before they run. Adding, removing and painting go through the maker's click calls, while a fill
 * changes the graph itself and records each step with the maker. Drag samples gather in a ring,
 * from which a flick takes its speed.
 */
#include "input/Clicker.h"

#include "dressing/effects/ClickEffect.h"
#include "dressing/effects/VoxelBobEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "graph/Graph.h"
#include "graph/Maker.h"
#include "input/HoverData.h"
#include "input/OrbitalCamera.h"
#include "ui/hud/PaletteMenu.h"
#include "world/WorldMaster.h"

namespace Isleforge::Ui {
namespace {

constexpr double flickWindow = 0.2;
constexpr float firstBobDepth = -0.2f;
constexpr float lastBobDepth = -0.4f;

}  // namespace

void FlickRing::Add(float2 degrees, double time) {
  // Advances first and then writes, so a full ring loses its oldest sample.
  dragIndex = (dragIndex + 1) % dragCount;
  drags[dragIndex] = {degrees, time};
}

std::optional<float2> FlickRing::Speed(double now) const {
  float2 degrees(0);
  double span = 0;
  for (const Sample& sample : drags) {
    if (now - sample.time >= flickWindow) continue;
    degrees += sample.degrees;
    span = std::max(span, now - sample.time);
  }
  // Three samples of 3 degrees, taken 0.15, 0.1 and 0.05 seconds ago, give 9 / 0.15 = 60 degrees a
  // second. A lone sample from this very moment spans no time and gives no speed.
  return span > 0 ? std::optional(degrees / static_cast<float>(span)) : std::nullopt;
}

void Clicker::MaybeUpdateHover(float2 position) {
  // The exchange stores this frame and returns the last one used, so a second call in the same
  // frame does nothing, even with another position.
  if (std::exchange(hoverFrame, Time::frameCount()) != Time::frameCount()) hover().SetHover(position, maker().actionId);
}

void Clicker::RemoveHover() {
  hovered = false;
  hover().ClearHover();
}

Voxel* Clicker::AddHovered() {
  Voxel* added = hover().validAdd ? maker().AddClick(hover(), currentVoxelType) : nullptr;
  if (added) master->clickEffect()->Click(hover(), true, *added);
  return added;
}

bool Clicker::RemoveHovered() {
  if (!hover().validRemove || master->worldMaster->shouldBeLoading()) return false;
  // The effect takes the hovered voxel, so it has to run before the removal.
  master->clickEffect()->Click(hover(), false, *hover().voxel);
  maker().RemoveClick(hover());
  hover().OnVoxelRemoved();
  return true;
}

bool Clicker::PickHoveredColor() {
  // After an undo the voxel may be gone, which only the flags tell.
  if (!hover().validPaint || ToByte(hover().voxel->type) >= voxelColorCount) return false;
  // Ground is 15 and fails the check above, so just the colours 0 to 14 arrive here.
  SelectColor(ToByte(hover().voxel->type));
  master->clickEffect()->ColorPick(hover());
  return true;
}

void Clicker::SelectColor(int index) { master->paletteMenu->SelectPicker(index); }

void Clicker::PaintHovered() {
  if (!hover().validPaint) return;
  maker().PaintClick(hover(), currentVoxelType);
  master->clickEffect()->Click(hover(), true, *hover().voxel);
}

void Clicker::FillHovered(VoxelType type) {
  // Filling with the type that is already there would record an action that changes nothing.
  if (!hover().validBucket || hover().voxel->type == type || master->worldMaster->shouldBeLoading()) return;
  const bool removes = type == VoxelType::Empty;
  // One begin and one end around the loop make the whole fill a single action.
  maker().BeginNewAction();
  if (!removes) master->clickEffect()->ClickBig(type);
  for (Voxel* voxel : hover().floodVoxels) {
    // Recorded before the change, while the voxel still has its old type and its corner.
    maker().AddAction(voxel->corner()->hexPos, voxel->height, voxel->type, type);
    if (removes) {
      master->graph()->RemoveVoxel(*voxel);
    } else {
      master->graph()->PaintVoxel(*voxel, type, voxel->corner());
    }
  }
  maker().EndAction();
  if (removes) hover().OnVoxelRemoved();
}

void Clicker::StartBob() {
  master->voxelBobEffect()->SetPressed(hover().GetSrcPos());
  bobbing = true;
}

void Clicker::DeepenBob(float progress) {
  // The flag lets the sound start on the first call of a press and not restart on later ones;
  // StopPressSound clears it.
  if (!std::exchange(aboutToRemove, true)) pressSource->Play();
  // Eases out: at progress 0.5 the share is 1 - 0.25 = 0.75, a depth of -0.35, already three
  // quarters of the way.
  const float depth = Lerp(firstBobDepth, lastBobDepth, 1 - ExtraMath::Pow2(1 - progress));
  VoxelBobEffect& bob = *master->voxelBobEffect();
  // expTFaster is the share of the remaining gap that is kept, so the bob glides toward the depth
  // instead of jumping.
  bob.bobCurrent = depth + (bob.bobCurrent - depth) * WorldMaster::expTFaster;
  bob.UpdateShader();
}

void Clicker::ReleaseBob() {
  bobbing = false;
  master->voxelBobEffect()->StopPressing(0);
}

void Clicker::StopPressSound() {
  if (std::exchange(aboutToRemove, false)) pressSource->Stop();
}

// True for the first caller in a frame and false for the rest, so one frame yields one click.
bool Clicker::TakeClick() { return std::exchange(clickFrame, Time::frameCount()) != Time::frameCount(); }

void Clicker::Spin(float2 pixels, float degreesAcross, double time) {
  const int2 screen = runtime().host.display.size;
  // Measured against the shorter side, so a drag turns equally far in both directions: on 1920 by
  // 1080 with 180 degrees across, 540 pixels sideways turn the camera by 90.
  const float2 degrees =
      pixels / static_cast<float>(std::min(screen.x, screen.y)) * float2(degreesAcross, -degreesAcross);
  master->orbitalCamera->RotateCamera(degrees);
  drags.Add(degrees, time);
}

void Clicker::Flick(double now) {
  // Without a recent drag the camera's speed is left as it is.
  if (const auto speed = drags.Speed(now)) master->orbitalCamera->SetRotationSpeed(*speed);
}

}  // namespace Isleforge::Ui
