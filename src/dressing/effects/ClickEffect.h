#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "graph/VoxelType.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Isleforge {

/// Answers an edit at once, before the town is rebuilt: chips in the block's colour, dust or a splash, a sound whose
/// pitch walks up with adds and down with removes, a bob, and startled birds.
class ClickEffect : public Component {
 public:
  /// At the hover's destination for an add, or else at its source.
  void Click(const HoverData& hover, bool add, const Voxel& voxel);
  void Click(bool add, float2 planePos, int height, VoxelType voxelType);
  /// Needs a hovered voxel.
  void ColorPick(const HoverData& hover);
  /// One burst over all the voxels of a bucket fill.
  void ClickBig(VoxelType voxelType);

  void SetColor(VoxelType voxelType);
  void SetColorPickColor(VoxelType voxelType);

  WorldMaster* master = nullptr;
  ParticleSystem* particle = nullptr;
  ParticleSystem* voxelSplash = nullptr;
  ParticleSystem* dust = nullptr;
  ParticleSystem* colorPickEffect = nullptr;
  VoxelType lastVoxelType = VoxelType::Empty;
  VoxelType lastColorPickType = VoxelType::Empty;
  AudioClips addClips, removeClips;
  AudioClips addClips1, removeClips1;  ///< The second layer.
  AudioClips splashClips;
  AudioClips colorPickClips;
  double lastClick = 0;
  float lastPitch = 0.5f;  ///< How far the pitch has walked along its triangle wave.

 private:
  float WalkPitch(bool add);
  /// Returns the pitch that it is played at.
  float PlaySound(const AudioClips& clips, float3 position, float volume, float pitch) const;
  void Tint(ParticleSystem& system, VoxelType voxelType) const;
};

}  // namespace Isleforge
