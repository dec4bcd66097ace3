#pragma once

#include "engine/render/PropertyBlock.h"

namespace Isleforge {

/// The shader properties that more than one system sets.
struct ShaderIds {
  static inline const Engine::PropertyId color{"_Color"};
  static inline const Engine::PropertyId rect{"_Rect"};
  static inline const Engine::PropertyId aaLineBoth{"_AaLineBoth"};
  static inline const Engine::PropertyId dim{"_Dim"};
  static inline const Engine::PropertyId shadingTexLightStack{"_ShadingTexLightStack"};
};

}  // namespace Isleforge
