/*
 * Feeds arbitrary bytes to the game's decoders, to its key bindings and to a whole start-up, and
 * throws when one of them breaks its promises. Most feeds decode the input, stop quietly if it is
 * refused, and otherwise write the result and read it back. Stateless feeds begin afresh with each
 * input, while stateful ones keep one running engine or game between inputs, so an earlier input
 * can influence a later one. The table at the end ties each feed to a name and to the samples from
 * which its seeds are gathered.
 */
#include "support/endurance/FuzzTargets.h"

#include "engine/input/InputMapping.h"
#include "persistence/SaveSystem.h"
#include "persistence/TextSaveSystem.h"
#include "persistence/files/SaveFiles.h"
#include "persistence/files/Thumbnail.h"
#include "platform/prefs/PlayerPrefsSaveData.h"
#include "support/Hands.h"
#include "support/TestGame.h"
#include "support/endurance/Require.h"
#include "support/endurance/TownLoadTarget.h"

namespace Isleforge {
namespace {

/// Nothing for a file that is refused in the proper way. Any other exception is a find.
template <class T>
std::optional<T> Decoded(T (*decode)(ByteView), ByteView file) {
  try {
    return decode(file);
  } catch (const FormatError&) {
    // Only FormatError counts as a refusal. Anything else passes through to the caller and ends
    // the run.
    return std::nullopt;
  }
}

void FeedTownText(ByteView input) {
  const LogCapture log;
  SaveData town;
  const bool decoded = TextSaveSystem::LoadFromString(AsText(input), town.corners, town.voxels);
  // The return value and the log must agree both ways: a refusal without an error fails here, and
  // so does a success that logged one.
  Require(decoded == log.errors.empty(), "A text is refused exactly when an error is logged");
  if (!decoded) return;
  CheckCounts(town);
  TextSaveSystem::SaveToString(town.corners, town.voxels);
}

template <SaveData (*decode)(ByteView), Bytes (*encode)(const SaveData&)>
void FeedTownFile(ByteView input) {
  const LogCapture log;
  const std::optional<SaveData> town = Decoded(decode, input);
  if (!town) return;
  SaveData again = decode(encode(*town));
  again.saveString = town->saveString;  // XML cannot hold every string, and a save derives this one anew.
  Require(again == *town, "A town changes by being written again");
  // As when a card's town is copied to the clipboard.
  TextSaveSystem::SaveToString(town->corners, town->voxels);
}

void FeedSettings(ByteView input) {
  // Nothing is compared here. The second decoding stands outside Decoded, so a FormatError for the
  // game's own output escapes as a find.
  if (const auto settings = Decoded(DecodeSettings, input)) DecodeSettings(EncodeSettings(*settings));
}

void FeedPrefs(ByteView input) {
  using Prefs = VantorStudios::VantorSDK::Internal::PlayerPrefsSaveData;
  const std::optional<Prefs> prefs = Decoded(Prefs::Deserialize, input);
  if (!prefs) return;
  const Bytes written = prefs->Serialize();
  // Compares the two written forms and not the input, which may hold the same preferences in
  // another layout.
  Require(Prefs::Deserialize(written).Serialize() == written, "Preferences change by being written again");
}

void FeedThumbnail(ByteView input) {
  const LogCapture log;
  // The result is dropped, and there is no Decoded around the call, so even a FormatError would be
  // a find.
  DecodeThumbnail({.bigJpg = {input.begin(), input.end()}});
}

class RebindingsTarget {
 public:
  // The stick stays pushed for the engine's whole life, so the frame after each load runs the new
  // bindings against a live input.
  RebindingsTarget() { Hands(engine).Set(GamepadAxis::LeftX, 1); }

  void Feed(ByteView input) {
    Bytes& file = engine.machine.files.contents[path];
    file.assign(input.begin(), input.end());
    mapping.LoadRebindings();
    engine.Frames(1);
    // Has to come before SaveRebindings, which may rightly replace the file.
    Require(std::ranges::equal(file, input), "Reading the bindings changed their file");

    // Drops whatever the input itself caused to be logged. From here on the mapping reads its own
    // output, and a single line is a failure.
    engine.log.Clear();
    mapping.SaveRebindings();
    mapping.LoadRebindings();
    RequireNone(engine.log.lines);
  }

 private:
  TestEngine engine;
  InputMapping& mapping = engine.runtime.Service<InputMapping>();
  std::filesystem::path path = engine.host.persistentDataFolder / InputMapping::rebindingFileName;
};

/// Starts and quits the game with the input as every one of its files at once.
void FeedStartUp(ByteView input) {
  TestMachine machine;
  machine.clock.frameStep = 0.1;
  auto& files = machine.files.contents;
  const Bytes content(input.begin(), input.end());
  const std::filesystem::path storage = machine.host.persistentDataFolder / "storage";
  const std::string lastTown = Decoded(DecodeXmlTown, input) ? "Town.holm" : "Town.binholm";

  files[storage / "Town.holm"] = files[storage / "Town.binholm"] = content;
  files[machine.host.persistentDataFolder / InputMapping::rebindingFileName] = content;
  // Copied before the settings are added, because the game may rewrite its settings but must leave
  // these files alone.
  const auto untouchable = files;
  const bool isTown = Decoded(DecodeXmlTown, input) || Decoded(DecodeBinaryTown, input);
  // A town needs valid settings that name it as the last save, or it might not be opened. Other
  // input serves as the settings file too.
  files[storage / "Sett.ings"] = isTown ? EncodeSettings({.version = 1, .lastSave = lastTown}) : content;

  {
    // The inner scope ends the game before the log and the files are checked, so what it does on
    // quitting is covered as well.
    TestGame game(machine);
    Hands(game).Tap(Key::Escape);
    game.Wait(1);
    RequireNone(CheckTownAtRest(game.world));
  }
  RequireNone(machine.log.errors);
  // Indexing brings a deleted file back as an empty one, which differs from any content that was
  // not empty.
  for (const auto& [path, before] : untouchable) Require(files[path] == before, "A file was written over");
}

template <void (*feed)(ByteView)>
FuzzTarget::Feed Stateless() {
  return feed;
}

template <class Target>
FuzzTarget::Feed Stateful() {
  // A std::function must be copyable, so the target sits behind a shared pointer and all copies of
  // the feed use the same one.
  return [target = std::make_shared<Target>()](ByteView input) { target->Feed(input); };
}

}  // namespace

std::span<const FuzzTarget> FuzzTargets() {
  static const FuzzTarget targets[] = {
      {"town-text", Stateless<FeedTownText>, {"towns"}},
      {"binary-town",
       Stateless<FeedTownFile<DecodeBinaryTown, EncodeBinaryTown>>,
       {"saves/row.binholm", "saves/row-untyped.binholm"}},
      {"xml-town", Stateless<FeedTownFile<DecodeXmlTown, EncodeXmlTown>>, {"saves/row.holm"}},
      {"settings", Stateless<FeedSettings>, {"saves/Sett.ings"}},
      {"prefs", Stateless<FeedPrefs>, {}},
      {"rebindings", Stateful<RebindingsTarget>, {}},
      {"thumbnail", Stateless<FeedThumbnail>, {}},
      {"town-load", Stateful<TownLoadTarget>, {}},
      {"start-up", Stateless<FeedStartUp>, {"saves", "fuzz/rebindings"}},
  };
  return targets;
}

std::vector<std::filesystem::path> FuzzTarget::Seeds() const {
  std::vector<std::filesystem::path> seeds;
  const auto add = [&](const std::filesystem::path& path) {
    if (is_regular_file(path)) seeds.push_back(path);
    // Takes the folder's direct entries without going deeper. A path that does not exist matches
    // neither test and adds nothing.
    if (is_directory(path)) seeds.insert(seeds.end(), std::filesystem::directory_iterator(path), {});
  };
  for (const std::string_view sample : samples) add(DataPath(sample));
  add(DataPath("fuzz") / name);
  // A directory is listed in no particular order, so sorting gives the same sequence of seeds on
  // every machine.
  std::ranges::sort(seeds);
  return seeds;
}

}  // namespace Isleforge
