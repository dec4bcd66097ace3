/*
 * Turns the camera's fields and its object's pose into a View for drawing, and converts points
 * between world, viewport and screen space. Render hands the View to the pipeline, or straight to
 * the renderer if there is none. The conversions rest on HalfSizeAt, half the extent of the
 * picture at a given distance, and screen points go by way of viewport fractions.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void Camera::Render() {
  Renderer& renderer = runtime().Service<Renderer>();
  // Runs before view() reads the fields, so what a handler changes here shows in this picture.
  onPreRender();
  if (pipeline) {
    pipeline->Render(renderer, view());
  } else {
    renderer.Draw(view());
  }
  onPostRender();
}

void Camera::SetReplacementShader(const Shader* shader, std::string tag) {
  replacementShader = shader;
  replacementTag = std::move(tag);
}

PixelRect Camera::viewport() const { return pixelRect ? *pixelRect : runtime().Service<Renderer>().RectOf(target); }

float Camera::aspect() const {
  const float2 size = glm::max(viewport().size, 1);
  return size.x / size.y;
}

float4x4 Camera::worldToView() const {
  // The view is the inverse of the object's pose without its scale: a point p becomes back * (p -
  // position).
  const Quaternion back = glm::conjugate(object().rotation());
  return Trs(back * -object().position(), back, float3(1));
}

float4x4 Camera::viewToClip() const {
  // The point and ray conversions do not pass through here: they go by the fields.
  if (fixedProjection) return *fixedProjection;
  if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * degToRad, aspect(), nearClipPlane, farClipPlane);
  const float2 half = HalfSizeAt(0);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

View Camera::view() const {
  View view;
  view.pass = runtime().Service<Renderer>().PassInto(target);
  view.pass.viewport = viewport();
  if (clearMode == ClearMode::ColorAndDepth) view.pass.clearColor = backgroundColor;
  view.pass.clearDepth = clearMode != ClearMode::Nothing;
  view.pass.worldToView = worldToView();
  view.pass.viewToClip = viewToClip();
  view.cullingMask = cullingMask;
  view.sortOpaqueByDistance = sortOpaqueByDistance;
  view.tag = replacementTag;
  view.replacement = replacementShader;
  return view;
}

float3 Camera::WorldToViewportPoint(float3 point) const {
  const float3 seen = TransformPoint(worldToView(), point);
  // In perspective HalfSizeAt(0) is zero, and the next line would divide by it.
  if (!orthographic && seen.z == 0) return float3(0);
  // With half sizes of (10, 5), a point 5 to the right and level with the camera is at (0.75,
  // 0.5).
  return {float2(seen) / HalfSizeAt(seen.z) * 0.5f + 0.5f, seen.z};
}

float3 Camera::WorldToScreenPoint(float3 point) const {
  const PixelRect rect = viewport();
  const float3 relative = WorldToViewportPoint(point);
  return {float2(rect.min) + float2(relative) * float2(rect.size), relative.z};
}

float3 Camera::ViewportToWorldPoint(float3 point) const {
  const float3 seen((float2(point) * 2.f - 1.f) * HalfSizeAt(point.z), point.z);
  return object().position() + object().rotation() * seen;
}

float3 Camera::ScreenToWorldPoint(float3 point) const {
  return ViewportToWorldPoint({ScreenToViewport(float2(point)), point.z});
}

Ray Camera::ViewportPointToRay(float2 point) const {
  // In perspective this is the point on the line of sight one unit ahead; orthographic rays all
  // run parallel.
  const float3 ahead = orthographic ? Axis::forward : float3((point * 2.f - 1.f) * HalfSizeAt(1), 1);
  return {ViewportToWorldPoint({point, nearClipPlane}), object().rotation() * glm::normalize(ahead)};
}

Ray Camera::ScreenPointToRay(float2 point) const { return ViewportPointToRay(ScreenToViewport(point)); }

void Camera::OnEnable() { runtime().Service<Renderer>().Add(*this); }

void Camera::OnDisable() { runtime().Service<Renderer>().Remove(*this); }

float2 Camera::ScreenToViewport(float2 point) const {
  const PixelRect rect = viewport();
  // At least one pixel, so an empty viewport does not divide by zero.
  return (point - float2(rect.min)) / float2(glm::max(rect.size, 1));
}

float2 Camera::HalfSizeAt(float distance) const {
  // At 60 degrees and a distance of 10 this is 10 * tan(30 degrees), about 5.77.
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * degToRad / 2);
  return {halfHeight * aspect(), halfHeight};
}

}  // namespace Engine
