#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

/// The name of a shader's uniform, as a small number. Making one looks the name up: code that runs every frame keeps
/// it.
class PropertyId {
 public:
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
  PropertyId(std::string_view name);

  int index() const { return number; }
  bool operator==(const PropertyId&) const = default;

 private:
  int number;
};

/// A float is held in x, and a shader may declare a vector with fewer than four components.
using PropertyValue = std::variant<float4, float4x4, const Texture*>;

/// Values for a shader's uniforms. Textures are borrowed: they must outlive every draw that reads them.
class PropertyBlock {
 public:
  void SetFloat(PropertyId id, float value) { Set(id, float4(value, 0, 0, 0)); }
  void SetVector(PropertyId id, float4 value) { Set(id, value); }
  void SetColor(PropertyId id, Color value) { Set(id, value); }
  void SetMatrix(PropertyId id, const float4x4& value) { Set(id, value); }
  /// Null reads as white.
  void SetTexture(PropertyId id, const Texture* value) { Set(id, value); }
  void Clear() { entries.clear(); }

  /// Each gives zero, or null, for what was not set.
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  float4 GetVector(PropertyId id) const { return Get(id, float4(0)); }
  float4x4 GetMatrix(PropertyId id) const { return Get(id, float4x4(0)); }
  const Texture* GetTexture(PropertyId id) const { return Get<const Texture*>(id, nullptr); }

  const PropertyValue* Find(PropertyId id) const;

 private:
  struct Entry {
    PropertyId id;
    PropertyValue value;
  };

  void Set(PropertyId id, const PropertyValue& value);

  template <class T>
  T Get(PropertyId id, const T& fallback) const {
    const T* value = std::get_if<T>(Find(id));
    return value ? *value : fallback;
  }

  std::vector<Entry> entries;
};

/// The values that every shader sees unless its material or the draw has its own. Emptied when the runtime ends.
PropertyBlock& ShaderGlobals();

/// Gives a global vector another value for as long as it lives.
class ScopedGlobalVector {
 public:
  ScopedGlobalVector(PropertyId id, float4 value) : id(id), before(ShaderGlobals().GetVector(id)) {
    ShaderGlobals().SetVector(id, value);
  }
  ~ScopedGlobalVector() { ShaderGlobals().SetVector(id, before); }
  ScopedGlobalVector(const ScopedGlobalVector&) = delete;
  ScopedGlobalVector& operator=(const ScopedGlobalVector&) = delete;

 private:
  PropertyId id;
  float4 before;
};

}  // namespace Engine
