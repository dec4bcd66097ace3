#pragma once

#include <string_view>

namespace VantorStudios::VantorSDK {

// clang-format off
enum class Language {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian, Faroese,
  Finnish, French, German, Greek, Hebrew, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian,
  Norwegian, Polish, Portuguese, BrazilianPortuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
  SpanishLA, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hungarian, Unknown,
};
// clang-format on

namespace LanguageExtensions {

/// From the code by which the host names the system's language.
Language ToPlatformLanguage(std::string_view code);

}  // namespace LanguageExtensions
}  // namespace VantorStudios::VantorSDK
