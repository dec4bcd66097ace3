#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

class Renderer;

/// Makes a camera's picture out of several passes, in place of the one that draws its view as it is.
class CameraPipeline {
 public:
  virtual ~CameraPipeline() = default;
  virtual void Render(Renderer& renderer, const View& view) = 0;
};

enum class ClearMode { ColorAndDepth, Depth, Nothing };

/// Looks along its object's forward axis. While live it renders once in every frame that is drawn: first the cameras
/// with a target, then those on the screen, each in ascending order of `depth`.
class Camera : public Component {
 public:
  /// Renders now, whether or not it is live.
  void Render();

  /// Draws only the meshes whose shader has `tag`, and those with `shader`.
  void SetReplacementShader(const Shader* shader, std::string tag);

  /// `pixelRect`, or else all of the target or the screen.
  PixelRect viewport() const;
  /// Width over height.
  float aspect() const;
  float4x4 worldToView() const;
  float4x4 viewToClip() const;
  View view() const;

  // Screen points are pixels and viewport points fractions, both from the bottom left. z is the distance ahead.
  float3 WorldToViewportPoint(float3 point) const;
  float3 WorldToScreenPoint(float3 point) const;
  float3 ViewportToWorldPoint(float3 point) const;
  float3 ScreenToWorldPoint(float3 point) const;
  /// These start on the near plane.
  Ray ViewportPointToRay(float2 point) const;
  Ray ScreenPointToRay(float2 point) const;

  void OnEnable() override;
  void OnDisable() override;

  float fieldOfView = 60;  ///< Vertical.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  std::optional<float4x4> fixedProjection;  ///< Drawn with in place of what the fields above give.

  uint32_t cullingMask = ~0u;  ///< One bit a layer.
  float depth = 0;
  ClearMode clearMode = ClearMode::ColorAndDepth;
  Color backgroundColor{0, 0, 0, 1};
  bool sortOpaqueByDistance = true;
  const RenderTarget* target = nullptr;  ///< Null is the screen.
  std::optional<PixelRect> pixelRect;
  std::unique_ptr<CameraPipeline> pipeline;

  Event<> onPreRender;
  Event<> onPostRender;

 private:
  float2 ScreenToViewport(float2 point) const;
  float2 HalfSizeAt(float distance) const;

  const Shader* replacementShader = nullptr;
  std::string replacementTag;
};

}  // namespace Engine
