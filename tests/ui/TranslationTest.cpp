/*
 * Checks the translations as data, as references and as they appear on screen. The first test
 * compares each text with the first language's text for the same term, the second looks up terms
 * named by the scene and by the source code, and the third opens menus at several sizes and runs
 * through the languages in each. `Matches` serves the first two by collecting what a pattern
 * captures.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/canvas/text/Text.h"
#include "engine/host/Assets.h"
#include "engine/locale/Localization.h"
#include "engine/locale/Localizer.h"
#include "support/Menus.h"
#include "support/TestGame.h"
#include "ui/UiMaster.h"

namespace Isleforge {
namespace {

// Takes the first capture group of each match. Being a set, the result ignores order and
// repetition, so a translation may place its parameters differently.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

TEST(Translations, EveryTermHasAllSixLanguagesInLettersThatTheFontHas) {
  TestEngine engine;
  const Localization& localization = engine.runtime.Service<Localization>();
  const std::regex parameter(R"(\{(\w+)\})");
  Text& text = engine.top.AddChild().Add<Text>();
  ASSERT_EQ(localization.languages().size(), 6u);
  for (const auto& [term, texts] : localization.terms()) {
    for (const std::string& translation : texts) {
      text.SetText(translation);
      EXPECT_NE(translation, "") << term;
      EXPECT_FALSE(text.lacksGlyphs()) << translation;
      EXPECT_EQ(Matches(translation, parameter), Matches(texts.front(), parameter)) << translation;
    }
  }
}

TEST(Translations, EveryTermInTheSceneAndInTheCodeExists) {
  TestGame game;
  const Localization& localization = game.runtime.Service<Localization>();
  // Closed menus are included, and a localizer may have no term at all.
  game.world.uiMaster->object().ForEachInChildren<Localizer>(Inactive::Include, [&](const Localizer& localizer) {
    EXPECT_TRUE(localizer.term().empty() || localization.Has(localizer.term())) << localizer.term();
  });

  // Messages name their terms only when they are shown.
  const std::regex quotedTerm(R"re("([A-Z][A-Za-z]+(/[A-Z][A-Za-z]+)+)")re");
  for (const auto& file : std::filesystem::recursive_directory_iterator(DataPath("../../src"))) {
    if (!file.is_regular_file()) continue;
    const std::string code = ReadWholeFile(file.path());
    // Other files may quote strings of the same shape that are not terms, so only files that
    // mention terms are searched.
    if (code.find("Term") == std::string::npos && code.find("\"Menu/") == std::string::npos) continue;
    for (const std::string& term : Matches(code, quotedTerm))
      EXPECT_TRUE(localization.Has(term)) << term << " in " << file.path();
  }
}

TEST(Translations, FitTheMenusOnEveryScreen) {
  struct Screen {
    int2 size;
    float dpi;
  };
  for (const Screen& screen : {Screen{{1280, 720}, 96}, Screen{{2560, 1440}, 240}, Screen{{720, 1280}, 240}}) {
    TestMachine machine;
    // Resized before the game is built, so that it starts on this screen.
    machine.host.Resize(screen.size, screen.dpi);
    TestGame game(machine);
    Localization& localization = game.runtime.Service<Localization>();
    const auto check = [&] {
      game.Wait(1);
      for (const Localization::Language& language : localization.languages()) {
        localization.SetCurrentLanguage(language.name);
        // Gives the texts a frame to be laid out in the new language before they are measured.
        game.Frames(1);
        EXPECT_THAT(UnreadableTexts(game.world.uiMaster->object()), testing::IsEmpty()) << screen.size.x;
      }
    };
    for (const std::string entry : {"Settings", "Credits"}) {
      ClickSideEntry(game, entry);
      check();
      ClickButton(game, {entry + " Menu", "Back"});
    }
    // Both menus are closed again, which leaves the side menu to be checked by itself.
    check();
    ClickSideEntry(game, "Load");
    ClickButton(game, {"Save Menu", "Card"}, 0, MouseButton::Right);
    check();
  }
}

}  // namespace
}  // namespace Isleforge
