#pragma once

#include "platform/Identifiers.h"
#include "platform/settings/ClassTypeReference.h"
#include "platform/settings/Language.h"

namespace VantorStudios::VantorSDK {

/// Translates the platform layer's own texts.
class ILocalisationService : public Utils::Instantiable {
 public:
  virtual Language DefaultLanguage() const = 0;
  virtual bool IsLanguageSupported(Language language) const = 0;
  virtual std::string Translate(const TextID& text) const = 0;
  virtual std::string Translate(const TextID& text, Language language) const = 0;
};

}  // namespace VantorStudios::VantorSDK

/// The game shows no platform texts, so all of them are empty.
class LocalizationService : public VantorStudios::VantorSDK::ILocalisationService {
  using Language = VantorStudios::VantorSDK::Language;
  using TextID = VantorStudios::VantorSDK::TextID;

 public:
  Language DefaultLanguage() const override { return {}; }
  bool IsLanguageSupported(Language) const override { return true; }
  std::string Translate(const TextID&) const override { return {}; }
  std::string Translate(const TextID&, Language) const override { return {}; }
};
