/*
 * Holds the codecs for towns and settings to three things: they agree with files that other
 * serialisers wrote, they bring back each field they stored, and they answer damaged input with a
 * `FormatError` and nothing worse. Most tests encode a town, spoil the bytes or the counts, and
 * decode again.
 */
#include "persistence/files/SaveFiles.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/codecs/NrbfWriter.h"
#include "engine/host/Assets.h"
#include "support/TestMachine.h"

namespace Isleforge {
namespace {

Bytes Sample(const std::string& name) { return ToBytes(ReadWholeFile(DataPath("saves/" + name))); }

// Picks values that a careless codec would lose: markup characters in the text, a time with more
// digits than a double can hold, negative and very large coordinates, and a zero byte within the
// picture. The corner counts, 2 + 1, match the three voxels, as decoding demands.
SaveData SmallTown() {
  return {.saveString = "a<b & c",
          .lastWriteTime = 638'500'000'000'000'123,
          .cam = {1, 2, 3},
          .sun = {4, 255},
          .corners = {{-9, 18, 2}, {0, -2'000'000'000, 1}},
          .voxels = {{15, 0}, {3, 1}, {14, 200}},
          .bigJpg = {0xff, 0xd8, 0, 7}};
}

TEST(SaveFiles, ReadWhatOtherSerialisersWrote) {
  const SaveData town = DecodeBinaryTown(Sample("row.binholm"));
  EXPECT_EQ(town.corners.size(), 21u);
  EXPECT_EQ(town.corners[1], (SaveData::C{9, -9, 1}));
  EXPECT_EQ(town.cam, (SaveData::Cam{100, 30, 127}));
  EXPECT_EQ(town.lastWriteTime, 639'000'000'000'000'000);
  // The same town in three encodings, so one set of expected values serves them all.
  EXPECT_EQ(DecodeXmlTown(Sample("row.holm")), town);
  EXPECT_EQ(DecodeBinaryTown(Sample("row-untyped.binholm")), town);
  EXPECT_EQ(DecodeSettings(Sample("Sett.ings")),
            (SettingsData{.version = 1, .lastSave = "row.binholm", .antiAliasing = false, .fullscreen = false}));
}

TEST(SaveFiles, WriteXmlAsOtherSerialisersDo) {
  // Stricter than comparing towns: order, spacing and number format must come out as in the
  // sample.
  EXPECT_EQ(AsText(EncodeXmlTown(DecodeXmlTown(Sample("row.holm")))), AsText(Sample("row.holm")));
  EXPECT_EQ(AsText(EncodeSettings(DecodeSettings(Sample("Sett.ings")))), AsText(Sample("Sett.ings")));
}

TEST(SaveFiles, KeepEveryField) {
  for (const SaveData& town : {SmallTown(), SaveData()}) {
    EXPECT_EQ(DecodeBinaryTown(EncodeBinaryTown(town)), town);
    EXPECT_EQ(DecodeXmlTown(EncodeXmlTown(town)), town);
  }
  // The blanks at the ends of the strings, and the one that is a blank alone, show that text is
  // not trimmed. Numbers may have blanks around them, as the next case shows, and unknown elements
  // are skipped.
  const SettingsData settings{1, "", 7, 3, false, {true, false}, true, false, "sv", {" /tmp/bä<r ", 1, 2}, {" "}};
  EXPECT_EQ(DecodeSettings(EncodeSettings(settings)), settings);
  EXPECT_EQ(DecodeSettings(ToBytes("<SettingsData><new/><version> 1 </version></SettingsData>")),
            SettingsData{.version = 1});
  // A field that the file leaves out keeps its default.
  EXPECT_EQ(DecodeXmlTown(ToBytes("<SaveData/>")).cam, (SaveData::Cam{127, 0, 127}));
}

TEST(SaveFiles, RefuseWhatIsForeignOrDoesNotAddUp) {
  // In turn: no content, the wrong root, an element left open, a number too large for a byte, a
  // word for a number, and a voxel without its fields.
  for (const char* xml :
       {"", "<SettingsData/>", "<SaveData>", "<SaveData><cam><x>256</x></cam></SaveData>",
        "<SaveData><lastWriteTime>soon</lastWriteTime></SaveData>", "<SaveData><voxels><V/></voxels></SaveData>"}) {
    EXPECT_THROW(DecodeXmlTown(ToBytes(xml)), FormatError) << xml;
  }
  // The town has three voxels. 2 + 2 claims four; 4 - 1 gives the right sum but with a negative
  // count; twice `INT32_MAX` would wrap round to -2 if it were added up in 32 bits.
  for (const auto& [first, second] : {std::pair(2, 2), {4, -1}, {INT32_MAX, INT32_MAX}}) {
    SaveData town = SmallTown();
    town.corners[0].count = first;
    town.corners[1].count = second;
    EXPECT_THROW(DecodeBinaryTown(EncodeBinaryTown(town)), FormatError);
  }
  const Nrbf::Class other{"Other"};
  Nrbf::Writer foreign("library");
  foreign.BeginObject(Nrbf::Writer::rootId, other);
  EXPECT_THROW(DecodeBinaryTown(foreign.Finish()), FormatError);
}

TEST(SaveFiles, BoundNestingAndLengths) {
  const Nrbf::Class box{"Isleforge.SaveData", {{"inner", {}}}};
  Nrbf::Writer deep("library");
  deep.BeginObject(Nrbf::Writer::rootId, box);
  // Each value holds the next as its only member. A reader that called itself for each level
  // without a limit would run out of stack.
  for (int i = 0; i < 200'000; ++i) deep.BeginValue(box);
  EXPECT_THROW(DecodeBinaryTown(deep.Finish()), FormatError);

  Nrbf::Writer vast("library");
  vast.BeginArray(Nrbf::Writer::rootId, box, INT32_MAX);
  // One short record stands for two thousand million nulls. The length must be refused before
  // memory is set aside for it.
  vast.Write(Nrbf::Record::ObjectNullMultiple, INT32_MAX);
  EXPECT_THROW(DecodeBinaryTown(vast.Finish()), FormatError);

  // However deep the markup, the reader walks only the records it knows.
  std::string nested = "<SaveData>";
  for (int i = 0; i < 500'000; ++i) nested += "<a>";
  // Refused because nothing is closed. With the end tags added below, the same depth is valid and
  // simply holds no voxels.
  EXPECT_THROW(DecodeXmlTown(ToBytes(nested)), FormatError);
  for (int i = 0; i < 500'000; ++i) nested += "</a>";
  EXPECT_EQ(DecodeXmlTown(ToBytes(nested + "</SaveData>")).voxels.size(), 0u);
}

TEST(SaveFiles, NoCutOrScratchDoesMoreThanFailTheLoad) {
  const Bytes whole = EncodeBinaryTown(SmallTown());
  // Stops one short of the full size, so each proper beginning of the file is tried, down to the
  // empty one.
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(DecodeBinaryTown(ByteView(whole).first(size)), FormatError) << size;
  }
  std::mt19937 random(5);
  for (int round = 0; round < 4000; ++round) {
    Bytes file = whole;
    // Overwrites two bytes, which may be the same one twice. About half the new values are below
    // 18, the rest are spread over the whole byte.
    for (int i = 0; i < 2; ++i) file[random() % file.size()] = random() % 2 ? random() % 18 : random();
    try {
      // A scratch may hit a spot that still decodes, so both outcomes pass. The counts must then
      // add up, and any exception other than `FormatError` fails the test.
      CheckCounts(DecodeBinaryTown(file));
    } catch (const FormatError&) {
    }
  }
}

}  // namespace
}  // namespace Isleforge
