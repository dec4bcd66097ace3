/*
 * Converts a prop's rotation between degrees and bytes of 1/256 turn, and builds its matrix,
 * doubling the stored half scale.
 */
#include "modules/kit/PropPlacement.h"

namespace Isleforge::Modules {

float3 PropPlacement::rotation() const { return float3(rotationByte.x, rotationByte.y, rotationByte.z) * byteToAngle; }

void PropPlacement::SetRotation(float3 degrees) {
  const auto toByte = [](float angle) {
    // Adding 0.5 rounds to nearest: -90 becomes 270 and then 192. Just under 360 the sum reaches
    // 256, which the cast through int wraps to 0.
    return static_cast<uint8_t>(static_cast<int>(0.5f + Mod(angle + 360, 360.f) * angleToByte));
  };
  rotationByte.x = toByte(degrees.x);
  rotationByte.y = toByte(degrees.y);
  rotationByte.z = toByte(degrees.z);
}

float4x4 PropPlacement::GetMatrix() const { return Trs(pos.f(), Euler(rotation()), scale.f() * 2.f); }

}  // namespace Isleforge::Modules
