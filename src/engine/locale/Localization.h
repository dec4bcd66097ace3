#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class Runtime;

/// The service that translates terms. The asset Languages.json lists the languages, the fallback first, and every file
/// in locale/ maps terms to their texts by language code. It starts in the system's language if that is on the list.
class Localization {
 public:
  struct Language {
    std::string code;  ///< "de"
    std::string name;  ///< "German"
  };
  /// One text for each language, in their order; empty where there is none.
  using Terms = std::map<std::string, std::vector<std::string>, std::less<>>;

  explicit Localization(Runtime& runtime);

  const std::vector<Language>& languages() const { return known; }
  const Terms& terms() const { return texts; }

  const std::string& currentLanguage() const { return known[current].name; }
  /// By name; one that is not on the list is ignored.
  void SetCurrentLanguage(std::string_view name);

  bool Has(std::string_view term) const { return texts.contains(term); }
  /// A missing text falls back on the first language, and an unknown term stands for itself.
  std::string Translate(std::string_view term) const { return Translate(term, currentLanguage()); }
  std::string Translate(std::string_view term, std::string_view language) const;

  Event<> onLanguageChanged;

 private:
  size_t IndexOf(std::string_view name) const;
  void LoadTerms(const std::string& asset);

  std::vector<Language> known;
  Terms texts;
  size_t current = 0;
};

}  // namespace Engine
