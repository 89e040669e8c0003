/*
 * Runs CKanvo4Doc::OnNewDocument with different run arguments and tells the chosen mode by its
 * effects: the fill colour, how often the chooser was shown, and the bytes of Iro.txt and
 * jwc_temp.txt. "/C" opens the chooser and writes no fill, "/J" fills in the host's colour and
 * rewrites the table, and the other arguments tried fill with entry 16. The argument must be in
 * the shared environment before OnNewDocument runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/CKanvo4Doc.h"
#include "app/CommandLine.h"
#include "app/Do2.h"
#include "support/FakePlatform.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

class DispatchTest : public ::testing::Test {
 protected:
  // Runs the dispatch with `argument` over "Iro.txt" = entry 16 of 255.
  CKanvo4Doc& Dispatch(const std::string& argument) {
    test::WriteBytes(folder / "Iro.txt", test::ColourFile(255));
    // An empty figure is enough: the job succeeds, and the fill then holds its colour record at
    // most.
    test::WriteBytes(folder / "temp.txt", "");
    environment.runArgument = argument;
    EXPECT_TRUE(document.OnNewDocument());
    return document;
  }

  test::TempDir folder;
  test::FakePlatform platform;
  RunEnvironment environment{"", Workspace(folder.Path()), platform};
  CKanvo4Doc document{environment};
};

class DefaultModeArguments : public DispatchTest,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(DefaultModeArguments, FillWithTheStoredColour) {
  CKanvo4Doc& doc = Dispatch(GetParam());
  EXPECT_EQ(doc.FillColour(), 255);
  EXPECT_TRUE(doc.JobSucceeded());
  EXPECT_EQ(platform.chooserShown, 0);
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "lc10 255\r\n");
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), test::ColourFile(255));
}

// Near misses of the two flags: lower case, a blank before or after, an extra character, another
// first character or none. The "/W" forms must leave the choice of colour alone as well.
INSTANTIATE_TEST_SUITE_P(OnlyExactFlagsSelectOtherModes, DefaultModeArguments,
                         ::testing::Values("", "/c", "/j", "/C ", " /C", "/CC", "C", "/J2", "-C",
                                           "/W2", "/W", "anything"));

TEST_F(DispatchTest, ColourModeLeavesTheFillAlone) {
  platform.answer = 65280;
  CKanvo4Doc& doc = Dispatch("/C");
  EXPECT_TRUE(doc.JobSucceeded());
  EXPECT_EQ(platform.chooserShown, 1);
  EXPECT_FALSE(std::filesystem::exists(folder / "jwc_temp.txt"));
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), test::ColourFile(65280));
}

// The table starts with 255 in entry 16, so the final bytes prove that the mode overwrote it. The
// fill file exists but is empty, because the host's colour needs no "lc10" record.
TEST_F(DispatchTest, HostColourModeRewritesTableAndWritesNoColourRecord) {
  CKanvo4Doc& doc = Dispatch("/J");
  EXPECT_EQ(doc.FillColour(), USE_HOST_COLOUR);
  EXPECT_TRUE(doc.JobSucceeded());
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), test::ColourFile(USE_HOST_COLOUR));
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "");
}

// This test sets things up itself, since Dispatch would write the very table that has to be
// missing.
TEST_F(DispatchTest, HostColourModeWithoutTableShowsLoadMessageThenCreatesIt) {
  environment.runArgument = "/J";
  test::WriteBytes(folder / "temp.txt", "");
  EXPECT_TRUE(document.OnNewDocument());
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"Iro.txt: ファイルがありません\n書き込み線色を使います"});
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"),
            test::ColourFile(USE_HOST_COLOUR, Do2::UNSET_ENTRY));
}

TEST(CommandLine, HelpAndVersionOnlyAsExactWords) {
  EXPECT_EQ(ActionFor("--help"), StartAction::ShowUsage);
  EXPECT_EQ(ActionFor("-h"), StartAction::ShowUsage);
  EXPECT_EQ(ActionFor("--version"), StartAction::ShowVersion);
  EXPECT_EQ(ActionFor("--HELP"), StartAction::RunJob);
  EXPECT_EQ(ActionFor(""), StartAction::RunJob);
  EXPECT_EQ(ActionFor("/C"), StartAction::RunJob);
  EXPECT_EQ(VersionText(), "Kanvo4 Version 1.0\n");
}

}  // namespace
}  // namespace kanvo4
