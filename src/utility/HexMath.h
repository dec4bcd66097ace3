#pragma once

#include "engine/core/Math.h"

namespace Brenn::Hex {

using Engine::float2, Engine::float3, Engine::int2, Engine::int3;

/// Positions on a hexagonal lattice: cube (x + y + z = 0), axial (its x and y), and the plane, in which neighbouring
/// cells are 1 apart.
namespace HexMath {

// The grid, and so every saved town, depends on these exact bits.
inline constexpr float hexAxisLength = 0.57735026f;
inline constexpr float2 hexAxisX{0.57735026f, 0};
inline constexpr float2 hexAxisY{-0.28867513f, 0.5f};
inline constexpr float2 hexAxisZ{-0.28867513f, -0.5f};

template <class T>
glm::vec<3, T> GetHex3(glm::vec<2, T> axial) {
  return {axial.x, axial.y, -axial.x - axial.y};
}

template <class T>
glm::vec<2, T> GetHex2(glm::vec<3, T> cube) {
  return {cube.x, cube.y};
}

inline float2 HexToPlane(float3 cube) { return cube.x * hexAxisX + cube.y * hexAxisY + cube.z * hexAxisZ; }
inline float2 HexToPlane(float2 axial) { return HexToPlane(GetHex3(axial)); }
inline float3 PlaneToHex(float2 p) {
  return 2.f * float3(glm::dot(p, hexAxisX), glm::dot(p, hexAxisY), glm::dot(p, hexAxisZ));
}
inline float3 PlaneToWorld(float2 p, float y = 0) { return {p.x, y, p.y}; }
inline float2 WorldToPlane(float3 world) { return {world.x, world.z}; }

/// 60 degrees, from the plane's x axis toward its negative y axis.
template <class T>
glm::vec<3, T> RotateCW(glm::vec<3, T> cube) {
  return {-cube.z, -cube.x, -cube.y};
}

template <class T>
glm::vec<3, T> RotateCCW(glm::vec<3, T> cube) {
  return {-cube.y, -cube.z, -cube.x};
}

inline int2 RotateCW(int2 axial) { return {axial.x + axial.y, -axial.x}; }
inline int2 RotateCCW(int2 axial) { return {-axial.y, axial.x + axial.y}; }
/// 120 degrees.
inline int2 RotateCW2(int2 axial) { return {axial.y, -axial.x - axial.y}; }
inline int2 RotateCCW2(int2 axial) { return {-axial.x - axial.y, axial.x}; }

/// The nearest cell.
int3 HexRound(float3 cube);
/// Rounds y and z, and takes x from them.
int3 HexRoundX(float3 cube);
/// Moves the position into the box, sharing what one axis loses between the other two.
float3 HexClamp(float3 cube, float3 min, float3 max);

}  // namespace HexMath
}  // namespace Brenn::Hex
