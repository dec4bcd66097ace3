/*
 * Loads the languages and a table of terms, and looks up texts by term and language. Each term has
 * a row with one text per language, in the order of the language list, so that list must be
 * complete before the first term is loaded. The current language is kept as an index into it.
 */
#include "engine/locale/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/host/Assets.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

template <class Read>
void ReadJson(const std::string& asset, Read&& read) {
  try {
    // The callback runs inside the `try`, so a missing key or wrong type is reported as an
    // `AssetError` too.
    read(nlohmann::json::parse(Assets::ReadText(asset)));
  } catch (const nlohmann::json::exception& failure) {
    throw AssetError(asset, failure.what());
  }
}

}  // namespace

Localization::Localization(Runtime& runtime) {
  ReadJson("Languages.json", [this](const nlohmann::json& list) {
    for (const auto& entry : list) known.push_back({entry.at("code"), entry.at("name")});
  });
  // The current language and the fallback text both need a first entry.
  if (known.empty()) throw AssetError("Languages.json", "it lists no language");

  for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf("locale"))) {
    // Directory order is unspecified, and a later file replaces the whole row of a term, so a term
    // belongs in one file.
    if (file.path().extension() == ".json") LoadTerms("locale/" + file.path().filename().string());
  }
  const auto system = std::ranges::find(known, runtime.host.systemLanguage, &Language::code);
  // Otherwise the index stays 0, the fallback language.
  if (system != known.end()) current = system - known.begin();
}

void Localization::SetCurrentLanguage(std::string_view name) {
  const size_t index = IndexOf(name);
  // Choosing the current language again raises no event.
  if (index < known.size() && std::exchange(current, index) != index) onLanguageChanged();
}

std::string Localization::Translate(std::string_view term, std::string_view language) const {
  const auto found = texts.find(term);
  if (found == texts.end()) return std::string(term);
  const std::vector<std::string>& row = found->second;
  const size_t index = IndexOf(language);
  // An unknown language gives an index equal to the row's size, and so the first text.
  return index < row.size() && !row[index].empty() ? row[index] : row.front();
}

size_t Localization::IndexOf(std::string_view name) const {
  return std::ranges::find(known, name, &Language::name) - known.begin();
}

void Localization::LoadTerms(const std::string& asset) {
  ReadJson(asset, [this](const nlohmann::json& table) {
    for (const auto& entry : table.items()) {
      std::vector<std::string> row;
      // With English and German listed, a term with only an English "Play" gets the row "Play",
      // "", and German falls back on "Play".
      for (const Language& language : known) row.push_back(entry.value().value(language.code, ""));
      texts[entry.key()] = std::move(row);
    }
  });
}

}  // namespace Engine
