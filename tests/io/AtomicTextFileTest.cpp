/*
 * Checks that text is written with CR LF line ends and that a failed write leaves what was there
 * before. ReplaceTextFile works on a path; WriteTextFile takes a workspace folder and a file name
 * and, on failure, also sends one message through the platform. The file tests run in temporary
 * folders of their own, and those that list the folder expect nothing beside the target.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "io/AtomicTextFile.h"
#include "support/FakePlatform.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

TEST(TextModeBytes, EveryNewlineBecomesCrLf) {
  // The pieces are joined in order, and a newline in the middle of a piece is widened like one at
  // its end; the last piece has none and gets none added.
  EXPECT_EQ(ToTextModeBytes({"lc10 1\n", "a\nb\n", "c"}), "lc10 1\r\na\r\nb\r\nc");
  EXPECT_EQ(ToTextModeBytes({}), "");
}

TEST(ReplaceTextFile, CreatesOrReplacesAndLeavesNoTemporary) {
  test::TempDir folder;
  ASSERT_TRUE(ReplaceTextFile(folder / "out.txt", {"one\n"}));
  EXPECT_EQ(test::ReadBytes(folder / "out.txt"), "one\r\n");
  // An empty list is a valid text: it succeeds and leaves a file of zero bytes in place of the old
  // one.
  ASSERT_TRUE(ReplaceTextFile(folder / "out.txt", {}));
  EXPECT_EQ(test::ReadBytes(folder / "out.txt"), "");
  EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"out.txt"});
}

TEST(WriteTextFile, FailureKeepsTheOldTargetAndShowsTheMessage) {
  test::TempDir folder;
  // A non-empty directory in the way cannot be replaced by a file.
  std::filesystem::create_directory(folder / "Iro.txt");
  test::WriteBytes(folder / "Iro.txt" / "keep", "old");
  test::FakePlatform platform;
  EXPECT_FALSE(WriteTextFile(Workspace(folder.Path()), "Iro.txt", {"1\n"}, platform));
  EXPECT_EQ(platform.messages, std::vector<std::string>{"Iro.txt: ファイルに書き込めません"});
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt" / "keep"), "old");
  EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"Iro.txt"});
}

TEST(WriteTextFile, ReadOnlyTargetIsKept) {
  using std::filesystem::perms;
  test::TempDir folder;
  const std::filesystem::path target = folder / "Iro.txt";
  test::WriteBytes(target, "old\r\n");
  std::filesystem::permissions(target, perms::owner_read | perms::group_read | perms::others_read);
  test::FakePlatform platform;
  // On POSIX a rename over a file needs write access to the folder, not to the file, so a
  // read-only target survives only if its own permissions are looked at.
  EXPECT_FALSE(WriteTextFile(Workspace(folder.Path()), "Iro.txt", {"1\n"}, platform));
  EXPECT_EQ(platform.messages, std::vector<std::string>{"Iro.txt: ファイルに書き込めません"});
  EXPECT_EQ(test::ReadBytes(target), "old\r\n");
  EXPECT_EQ(test::FileNames(folder.Path()), std::vector<std::string>{"Iro.txt"});
  // Writable again, it is replaced as usual.
  std::filesystem::permissions(target, perms::owner_write, std::filesystem::perm_options::add);
  EXPECT_TRUE(WriteTextFile(Workspace(folder.Path()), "Iro.txt", {"1\n"}, platform));
  EXPECT_EQ(test::ReadBytes(target), "1\r\n");
}

TEST(WriteTextFile, MissingFolderFails) {
  test::TempDir folder;
  test::FakePlatform platform;
  // The folder "gone" is not created on demand, and the message names the file without its path.
  EXPECT_FALSE(WriteTextFile(Workspace(folder / "gone"), "jwc_temp.txt", {"x\n"}, platform));
  EXPECT_EQ(platform.messages, std::vector<std::string>{"jwc_temp.txt: ファイルに書き込めません"});
}

}  // namespace
}  // namespace kanvo4
