/*
 * Checks the disk file system against real files in a scratch folder, and the image and Base64
 * codecs against data built in memory. Failing file operations are expected to throw; the image
 * decoders answer damage with an empty result, while the Base64 decoder throws. The test of closed
 * folders does its listing in a child process, whose exit code carries the verdict.
 */
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/codecs/Base64.h"
#include "engine/codecs/Image.h"
#include "engine/files/DiskFileSystem.h"
#include "support/ScratchFolder.h"

namespace Engine {
namespace {

TEST(DiskFiles, AreWrittenReadListedAndDeleted) {
  const Isleforge::ScratchFolder scratch;
  DiskFileSystem files;
  const auto file = scratch.path / "a/b/town";
  EXPECT_THAT(files.List(scratch.path / "a"), testing::IsEmpty());
  files.Write(file, ToBytes("a longer first version"));
  files.BeginWrite(file, ToBytes("second")).Finish();
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  // Read permission alone must do for reading. The second text is shorter than the first, so a
  // left-over tail would show.
  EXPECT_EQ(files.BeginRead(file).Finish(), ToBytes("second"));

  std::ofstream(scratch.path / "a/left.holm.unfinished") << "half";
  EXPECT_THAT(files.List(scratch.path / "a"), testing::ElementsAre("b/town"));
  files.Delete(file);
  // Deleting what is already gone is no error.
  files.Delete(file);
  EXPECT_FALSE(files.FileExists(file));
  EXPECT_THROW(files.Write(scratch.path / "a", {}), FileError);
}

/// Root reads every folder whatever its mode, so the listing below runs in a child that has given that up.
void ListAsNobody(const std::filesystem::path& open, const std::filesystem::path& shut) {
  constexpr uid_t nobody = 65534;
  // The groups go before the user, since a process that has given up root may no longer change
  // them.
  if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
    std::fprintf(stderr, "could not give up root\n");
    std::exit(2);
  }
  DiskFileSystem files;
  const std::vector<std::string> listed = files.List(open);
  if (listed != std::vector<std::string>{"town"}) {
    std::fprintf(stderr, "the open folder listed %zu names\n", listed.size());
    std::exit(1);
  }
  try {
    files.List(shut);
  } catch (const FileError& error) {
    std::exit(std::string_view(error.what()).ends_with("Permission denied") ? 0 : 1);
  }
  std::fprintf(stderr, "the closed folder listed as empty\n");
  std::exit(1);
}

TEST(DiskFiles, AClosedFolderFailsItsListingAndAClosedSubfolderIsPassedOver) {
  namespace fs = std::filesystem;
  const Isleforge::ScratchFolder scratch;
  for (const char* name : {"open/town", "open/shut/hidden", "shut/town"}) {
    fs::create_directories((scratch.path / name).parent_path());
    std::ofstream(scratch.path / name) << "town";
  }
  // Others may pass through the scratch folder to reach the paths below it, though not list it.
  fs::permissions(scratch.path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const char* name : {"open/shut", "shut"}) fs::permissions(scratch.path / name, fs::perms::none);
  EXPECT_EXIT(ListAsNobody(scratch.path / "open", scratch.path / "shut"), testing::ExitedWithCode(0), "");
  // The folders have to be opened again before they can be emptied and removed.
  for (const char* name : {"open/shut", "shut"}) fs::permissions(scratch.path / name, fs::perms::owner_all);
}

TEST(DiskFiles, RefuseToReadWhatIsNoSmallPlainFile) {
  const Isleforge::ScratchFolder scratch;
  // Opening a pipe normally waits for a writer, and this one has none, so a reader that simply
  // opened it would hang.
  mkfifo((scratch.path / "pipe").c_str(), 0600);
  std::ofstream(scratch.path / "huge").put('x');
  std::filesystem::resize_file(scratch.path / "huge", FileSystem::maxReadSize + 1);
  DiskFileSystem files;
  for (const char* name : {"missing", ".", "pipe", "huge"}) {
    EXPECT_THROW(files.BeginRead(scratch.path / name).Finish(), FileError) << name;
  }
  // The kernel promises a page of this one, and has a few bytes.
  if (files.FileExists("/sys/devices/system/cpu/online") &&
      std::filesystem::file_size("/sys/devices/system/cpu/online") == 4096) {
    EXPECT_THROW(files.Read("/sys/devices/system/cpu/online"), FileError);
  }
}

TEST(Images, SurviveTheirCodecsWhichRefuseDamageAndExcess) {
  Image image(32, 16, {200, 40, 40, 128});
  // Rows 0 to 7 are opaque blue and rows 8 to 15 half transparent red, so the samples at y 1 and y
  // 14 would also catch a flipped image.
  for (int i = 0; i < 32 * 8; ++i) image.pixels[i] = {20, 40, 220, 255};
  const Bytes png = EncodePng(image), jpeg = EncodeJpeg(image, 90);
  EXPECT_EQ(DecodePng(png), image);
  EXPECT_EQ(DecodePng(EncodePng(image, Alpha::Drop))->at(0, 15)[3], 255);
  EXPECT_NEAR(DecodeJpeg(jpeg)->at(3, 1)[2], 220, 8);
  EXPECT_NEAR(DecodeJpeg(jpeg)->at(3, 14)[0], 200, 8);

  // The limit of 31 is one below the width.
  EXPECT_FALSE(DecodePng(png, 31) || DecodeJpeg(jpeg, 31));
  EXPECT_FALSE(DecodePng(jpeg) || DecodeJpeg(png) || DecodePng({}) || DecodeJpeg({}));
  EXPECT_FALSE(DecodePng(ByteView(png).first(png.size() - 20)) || DecodeJpeg(ByteView(jpeg).first(jpeg.size() - 20)));
}

TEST(Base64, FollowsTheStandard) {
  for (const auto& [data, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(EncodeBase64(ToBytes(data)), text);
    EXPECT_EQ(DecodeBase64(std::string("\n  ") + text), ToBytes(data));
  }
  // In turn: too short, no padding, half the padding, data after the padding, and a sign outside
  // the alphabet.
  for (const char* text : {"Z", "Zg", "Zg=", "Zg==Zg==", "Zm9*"}) EXPECT_THROW(DecodeBase64(text), FormatError) << text;
}

}  // namespace
}  // namespace Engine
