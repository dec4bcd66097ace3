#pragma once

#include <map>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Keeps the text on its object showing a term in the current language.
class Localizer : public Component {
 public:
  /// The object's own, added if it has none.
  static Localizer& Of(SceneObject& object);

  const std::string& term() const { return shownTerm; }
  /// An empty term leaves the text alone.
  void SetTerm(std::string_view term);
  /// The value takes the place of "{name}" in the translation.
  void SetParam(const std::string& name, std::string value);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();

  std::string shownTerm;
  std::map<std::string, std::string> params;
};

}  // namespace Engine
