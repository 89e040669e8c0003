/*
 * Checks ColourTable on a real Iro.txt in a temporary folder, while FakePlatform records messages
 * and plays the colour chooser. A test writes the file or leaves it out, calls the read, write or
 * choose methods, and compares entries, messages or file bytes. Entry counts from 1 and the fill
 * colour is entry 16; the chooser's custom colours count from 0, so the same entry is index 15
 * there.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ColourTable.h"
#include "platform/ColourValue.h"
#include "support/FakePlatform.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

class ColourTableTest : public ::testing::Test {
 protected:
  // The end follows the last line too, so the text never stops in an open line.
  std::string Lines(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + end;
    return bytes;
  }

  // The order matters: environment is built from folder and platform, and table from environment.
  test::TempDir folder;
  test::FakePlatform platform;
  RunEnvironment environment{"", Workspace(folder.Path()), platform};
  ColourTable table{environment};
};

TEST_F(ColourTableTest, SixteenLinesGiveTheFillColourFromTheLast) {
  test::WriteBytes(folder / "Iro.txt", test::ColourFile(255, 0));
  EXPECT_EQ(table.ReadFillColour(), 255);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ColourTableTest, LinesAreReadLikeAtoi) {
  // Reading stops at the first character that cannot continue a whole number, so "0x1F" gives 0
  // and "1.9" gives 1. Numbers out of range stop at the 32-bit limits.
  test::WriteBytes(
      folder / "Iro.txt",
      Lines({"255 and more", "letters", "  -7", "+12", "99999999999", "0x1F", "", "1.9",
             std::string(500, '4'), "\t65280", "-99999999999", "8", "9", "10", "11", "16711680"},
            "\n"));
  EXPECT_EQ(table.ReadFillColour(), 16711680);
  // The lowest value is written as a subtraction because 2147483648 does not fit in an int.
  const std::vector<std::int32_t> expected = {
      255, 0, -7, 12, 2147483647, 0, 0, 1, 2147483647, 65280, -2147483647 - 1, 8, 9, 10, 11};
  for (int n = 1; n <= 15; ++n)
    EXPECT_EQ(table.Entry(n), expected[static_cast<std::size_t>(n - 1)]) << n;
}

TEST_F(ColourTableTest, ShortFileReadsMissingLinesAsZero) {
  test::WriteBytes(folder / "Iro.txt", Lines({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(table.ReadFillColour(), 0);
  EXPECT_EQ(table.Entry(10), 10);
  EXPECT_EQ(table.Entry(11), 0);
}

// The four extra lines affect neither the colour nor the saved table: WriteTable puts back sixteen
// lines only.
TEST_F(ColourTableTest, LinesAfterTheSixteenthAreIgnoredAndNotSavedAgain) {
  std::string bytes = test::ColourFile(77, 1) + Lines({"100", "200", "300", "400"});
  test::WriteBytes(folder / "Iro.txt", bytes);
  EXPECT_EQ(table.ReadFillColour(), 77);
  ASSERT_TRUE(table.WriteTable());
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), test::ColourFile(77, 1));
}

// Reading for the fill falls back to the host's colour and must not create the file.
TEST_F(ColourTableTest, MissingFileForTheFill) {
  EXPECT_EQ(table.ReadFillColour(), USE_HOST_COLOUR);
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"Iro.txt: ファイルがありません\n書き込み線色を使います"});
  EXPECT_EQ(table.Entry(1), ColourTable::UNSET_ENTRY);
  EXPECT_FALSE(std::filesystem::exists(folder / "Iro.txt"));
}

// The same missing file gives a different second message line here, since the chooser's path
// announces a new table.
TEST_F(ColourTableTest, MissingFileForTheChooser) {
  table.ReadTable();
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"Iro.txt: ファイルがありません\n新しくつくります"});
  EXPECT_EQ(table.Entry(16), ColourTable::UNSET_ENTRY);
}

TEST_F(ColourTableTest, ChooserOkStoresColourAndCustomChanges) {
  test::WriteBytes(folder / "Iro.txt", test::ColourFile(USE_HOST_COLOUR, 5));
  platform.answer = 65280;
  // The pair is a custom colour's index from 0 and its new value, so index 2 is the table's third
  // line.
  platform.customEdit = std::make_pair(std::size_t{2}, 42);
  EXPECT_TRUE(table.ChooseFillColour());
  EXPECT_EQ(platform.shownInitial, USE_HOST_COLOUR);
  EXPECT_EQ(platform.shownCustom[15], USE_HOST_COLOUR);
  EXPECT_EQ(platform.shownCustom[0], 5);
  std::string expected = test::ColourFile(65280, 5);
  // Each line before it is a 5 with CR and LF, three bytes, so the third line starts at 2 x 3 = 6.
  expected.replace(6, 1, "42");  // third line: "5" became "42"
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), expected);
}

TEST_F(ColourTableTest, ChooserEditOfTheSixteenthBoxLosesToTheChosenColour) {
  test::WriteBytes(folder / "Iro.txt", test::ColourFile(1, 5));
  platform.answer = 3;
  // Index 15 is entry 16, where the chosen colour is stored, so 3 replaces the edited 99.
  platform.customEdit = std::make_pair(std::size_t{15}, 99);
  EXPECT_TRUE(table.ChooseFillColour());
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), test::ColourFile(3, 5));
}

TEST_F(ColourTableTest, ChooserCancelWritesNothing) {
  const std::string original = Lines({"1", "2"}, "\n");
  test::WriteBytes(folder / "Iro.txt", original);
  // With no answer set the chooser is cancelled, yet the result is still true: cancelling is no
  // failure.
  EXPECT_TRUE(table.ChooseFillColour());
  EXPECT_EQ(platform.chooserShown, 1);
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), original);
}

TEST_F(ColourTableTest, ChooserWithoutFileCreatesItOnOkOnly) {
  EXPECT_TRUE(table.ChooseFillColour());
  EXPECT_FALSE(std::filesystem::exists(folder / "Iro.txt"));
  platform.answer = 255;
  EXPECT_TRUE(table.ChooseFillColour());
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), test::ColourFile(255, ColourTable::UNSET_ENTRY));
}

}  // namespace
}  // namespace kanvo4
