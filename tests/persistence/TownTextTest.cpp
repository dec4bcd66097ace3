/*
 * Tests the short text form of a town, in which fields of varying width are packed into characters
 * of six bits. Known texts are checked in both directions, and damaged ones must be refused with
 * an exact error. Read clears the town and the log first, so what a test sees comes from the
 * latest text alone. Random damage to a real town then checks that reading either succeeds with
 * consistent records or logs an error.
 */
#include <gtest/gtest.h>

#include <random>

#include "persistence/TextSaveAlphabet.h"
#include "persistence/TextSaveSystem.h"
#include "support/TestGame.h"

namespace Isleforge {
namespace {

class TownText : public testing::Test {
 protected:
  bool Read(std::string_view text) {
    town.Clear();
    log.Clear();
    return TextSaveSystem::LoadFromString(text, town.corners, town.voxels);
  }

  /// The text of fields given as value and width.
  static std::string Pack(std::initializer_list<std::pair<int, int>> fields) {
    // Fills each character from its lowest bit and starts a new one after six. For {0, 15}, {1, 4}
    // the single set bit is number 15, which is bit 3 of the third character, so the values are 0,
    // 0, 8, 0. These become letters at the end, once no more bits are added.
    std::string text;
    int bits = 0;
    for (const auto& [value, width] : fields) {
      for (int i = 0; i < width; ++i, ++bits) {
        if (bits % 6 == 0) text += '\0';
        text.back() |= (value >> i & 1) << bits % 6;
      }
    }
    for (char& character : text) character = TextSaveAlphabet::alphabet[character];
    return text;
  }

  LogCapture log;
  SaveData town;
};

TEST_F(TownText, WritesAndReadsKnownTexts) {
  struct Case {
    std::string text;
    std::vector<SaveData::C> corners;
    std::vector<SaveData::V> voxels;
  };
  for (const Case& known : {Case{"jgxbgQYx_SH", {{2, -1, 3}, {3, 1, 1}}, {{15, 0}, {0, 1}, {2, 3}, {1, 1}}},
                            Case{"EAYHQ", {{3, -5, 0}}, {}}}) {
    EXPECT_EQ(TextSaveSystem::SaveToString(known.corners, known.voxels), known.text);
    // Line breaks around the text are ignored.
    ASSERT_TRUE(Read("\r\n" + known.text + "\r\n"));
    EXPECT_EQ(town.corners, known.corners);
    EXPECT_EQ(town.voxels, known.voxels);
  }
}

TEST_F(TownText, KeepsEveryColorAndTheTopLevelAndMendsMisplacedTypes) {
  // The third number of a corner counts its voxels: the first 16 belong to one corner and the last
  // two to the other.
  const std::vector<SaveData::C> corners = {{-70000, 9, 16}, {-70000, -4, 2}};
  std::vector<SaveData::V> voxels;
  for (uint8_t color = 0; color < 15; ++color) voxels.push_back({color, static_cast<uint8_t>(2 * color + 1)});
  voxels.insert(voxels.end(), {{3, 255}, {7, 0}, {15, 2}});

  ASSERT_TRUE(Read(TextSaveSystem::SaveToString(corners, voxels)));
  // Type 15 belongs at height 0. The voxel {7, 0} therefore comes back as 15, and {15, 2}, which
  // is higher up, as 0.
  voxels[16].t = 15;
  voxels[17].t = 0;
  EXPECT_EQ(town.corners, corners);
  EXPECT_EQ(town.voxels, voxels);
}

TEST_F(TownText, RefusesDamagedText) {
  constexpr int widest = 0x7FFFFFFF;
  // The message has to quote é whole, though it takes two bytes in UTF-8. The last two cases put
  // the largest int into a field of 31 bits, once for x and once for y.
  const std::pair<std::string, std::string> cases[] = {
      {"\n", "Character count is zero"},
      {"AAA", "Bit array has no room for bounds or voxels"},
      {"AAAA", "Bit array has no room for voxels"},
      {std::string(1 << 20, '_'), "Character count is too large"},
      {"EAYHQ ", "Character not supported:  "},
      {"EA+HQ", "Character not supported: +"},
      {"EAéHQ", "Character not supported: é"},
      {Pack({{0, 15}, {1, 4}}), "Bit array has no room for types"},
      {Pack({{0, 15}, {9, 4}, {15, 4}}), "Bit array has no room for types"},
      {Pack({{0, 15}, {1, 4}, {5, 4}, {0, 1}, {0, 2}, {2, 2}, {3, 2}}), "Invalid voxel value 1/1 at 2 int2(0, 0)"},
      {Pack({{0, 5}, {31, 5}, {0, 5}, {0, 4}, {3, 2}, {1, 1}, {widest, 31}, {3, 2}}),
       "Position does not fit: int2(2147483647, 0)"},
      {Pack({{0, 5}, {0, 5}, {31, 5}, {0, 4}, {widest, 31}, {3, 2}}), "Position does not fit: int2(0, 2147483647)"},
  };
  for (const auto& [text, error] : cases) {
    EXPECT_FALSE(Read(text)) << error;
    // Compares the whole list, so a second error after the first would fail as well.
    EXPECT_EQ(log.errors, std::vector{error});
  }
}

TEST_F(TownText, NeverCompletesATruncatedTextFromAnEarlierOne) {
  ASSERT_TRUE(Read("jgxbgQYx_SH"));
  EXPECT_FALSE(Read("jgxbgQYx_S"));
  // Ten characters hold 60 bits, and the last voxel needs three more. The missing character was in
  // the text read just before, so bits left over from it would complete the town unnoticed.
  EXPECT_TRUE(log.Contains("Not enough bits 60 3 60"));
  EXPECT_TRUE(log.Contains("Invalid voxel value -2/3"));
}

TEST_F(TownText, RefusesWhatItWroteForNoCorners) {
  const std::string text = TextSaveSystem::SaveToString({}, {});
  // Checked before Read, which clears the log.
  EXPECT_TRUE(log.Contains("No voxels where there should be voxels"));
  EXPECT_FALSE(Read(text));
}

TEST_F(TownText, GivesWholeRecordsOrAnErrorForMangledText) {
  std::mt19937 random(1);
  const std::string village = SampleText("village");
  for (int round = 0; round < 2000; ++round) {
    // Keeps 4 to 83 characters and replaces one of the first 12, where damage upsets the fields
    // that the rest depends on.
    std::string text = village.substr(0, 4 + random() % 80);
    text[random() % 12 % text.size()] = TextSaveAlphabet::alphabet[random() % 64];
    const bool accepted = Read(text);
    ASSERT_EQ(accepted, log.errors.empty()) << text;
    if (!accepted) continue;
    size_t counted = 0;
    for (const SaveData::C& corner : town.corners) counted += corner.count;
    ASSERT_EQ(counted, town.voxels.size()) << text;
  }
}

}  // namespace
}  // namespace Isleforge
