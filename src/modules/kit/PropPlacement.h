#pragma once

#include "engine/core/Math.h"
#include "utility/ByteFloat.h"
#include "world/Isleforge.h"

namespace Isleforge::Props {
class Prop;
}

namespace Isleforge::Modules {

/// Where a module carries a prop, in the module's own unit cell.
struct PropPlacement {
  static constexpr float byteToAngle = 1.40625f;
  static constexpr float angleToByte = 0.7111111f;

  /// Euler angles in degrees.
  float3 rotation() const;
  void SetRotation(float3 degrees);
  float4x4 GetMatrix() const;

  SbyteFloat3 pos;
  ByteFloat3 scale{0.5f, 0.5f, 0.5f};  ///< Half the scale factor.
  ByteFloat3 rotationByte;
  Prop* prop = nullptr;  ///< Null until `ModuleLibrary::ResolveProps`.
  int8_t corner = -1;    ///< The module corner whose colour the prop takes; negative for none.
  uint8_t prioAdd = 0;
  uint16_t propIndex = 0;  ///< Into `ModuleLibrary::propNames`: how the file names `prop`.
};

}  // namespace Isleforge::Modules
