/*
 * Translates the stored term, fills in its parameters and writes the result to the Text on the
 * same object. Both setters, enabling and a change of language run that same pass from the bare
 * term, so term and parameters may be set in either order.
 */
#include "engine/locale/Localizer.h"

#include "engine/canvas/text/Text.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Runtime.h"

namespace Engine {

Localizer& Localizer::Of(SceneObject& object) {
  auto* existing = object.Get<Localizer>();
  return existing ? *existing : object.Add<Localizer>();
}

void Localizer::SetTerm(std::string_view term) {
  shownTerm = term;
  Apply();
}

void Localizer::SetParam(const std::string& name, std::string value) {
  params["{" + name + "}"] = std::move(value);
  Apply();
}

void Localizer::OnEnable() {
  runtime().Service<Localization>().onLanguageChanged.Add(this, [this] { Apply(); });
  Apply();
}

void Localizer::OnDisable() { runtime().Service<Localization>().onLanguageChanged.Remove(this); }

void Localizer::Apply() {
  if (shownTerm.empty()) return;
  std::string text = runtime().Service<Localization>().Translate(shownTerm);
  for (const auto& [slot, value] : params) {
    // Searching on from behind the inserted value keeps a value that contains its own slot from
    // being replaced without end.
    for (size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size())) {
      text.replace(at, slot.size(), value);
    }
  }
  object().Get<Text>()->SetText(text);
}

}  // namespace Engine
