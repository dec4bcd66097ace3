/*
 * Translates a language code into the enum by searching a fixed table from the top. No code
 * appears twice, so the order of the rows does not affect the result.
 */
#include "platform/settings/Language.h"

#include <utility>

namespace VantorStudios::VantorSDK {

// Several codes may share a language: "no", "nb" and "nn" all give `Norwegian`.
// `BrazilianPortuguese` and `SpanishLA` have no code here.
Language LanguageExtensions::ToPlatformLanguage(std::string_view code) {
  using enum Language;
  // clang-format off
  static constexpr std::pair<std::string_view, Language> languages[] = {
      {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan},
      {"zh", Chinese}, {"cs", Czech}, {"da", Danish}, {"nl", Dutch}, {"en", English}, {"et", Estonian},
      {"fo", Faroese}, {"fi", Finnish}, {"fr", French}, {"de", German}, {"el", Greek}, {"he", Hebrew},
      {"hu", Hungarian}, {"is", Icelandic}, {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean},
      {"lv", Latvian}, {"lt", Lithuanian}, {"no", Norwegian}, {"nb", Norwegian}, {"nn", Norwegian}, {"pl", Polish},
      {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian}, {"sr", SerboCroatian}, {"hr", SerboCroatian},
      {"sk", Slovak}, {"sl", Slovenian}, {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish},
      {"uk", Ukrainian}, {"vi", Vietnamese}, {"zh-Hans", ChineseSimplified}, {"zh-Hant", ChineseTraditional},
  };
  // clang-format on
  for (const auto& [known, language] : languages) {
    // The whole code must match, including case: "zh-Hans" gives `ChineseSimplified`, but "en-US"
    // matches no row, not even "en".
    if (known == code) return language;
  }
  // An empty code ends here too.
  return Unknown;
}

}  // namespace VantorStudios::VantorSDK
