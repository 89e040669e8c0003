/*
 * Checks the choice of run mode through DispatchRunMode, which takes the environment and returns a
 * RunOutcome with the fill colour and the success flag. The tests compare that outcome with what
 * is left behind: messages and chooser calls in FakePlatform, and the two text files in the
 * temporary folder. A separate test at the end covers the words that ActionFor picks out before
 * any job would run.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ColourTable.h"
#include "app/CommandLine.h"
#include "app/RunMode.h"
#include "support/FakePlatform.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

class RunModeTest : public ::testing::Test {
 protected:
  // Runs the dispatch with `argument` over "Iro.txt" = entry 16 of 255.
  RunOutcome Dispatch(const std::string& argument) {
    test::WriteBytes(folder / "Iro.txt", test::ColourFile(255));
    test::WriteBytes(folder / "temp.txt", "");
    // The environment is the only input of DispatchRunMode, so the argument has to be stored there
    // before the call.
    environment.runArgument = argument;
    return DispatchRunMode(environment);
  }

  // The environment is built from folder and platform, so both must be declared before it.
  test::TempDir folder;
  test::FakePlatform platform;
  RunEnvironment environment{"", Workspace(folder.Path()), platform};
};

class DefaultModeArguments : public RunModeTest,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(DefaultModeArguments, FillWithTheStoredColour) {
  const RunOutcome outcome = Dispatch(GetParam());
  EXPECT_EQ(outcome.fillColour, 255);
  EXPECT_TRUE(outcome.succeeded);
  EXPECT_EQ(platform.chooserShown, 0);
  // Entry 16 appears in decimal after "lc10"; with no lines in the figure nothing follows it.
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "lc10 255\r\n");
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), test::ColourFile(255));
}

INSTANTIATE_TEST_SUITE_P(OnlyExactFlagsSelectOtherModes, DefaultModeArguments,
                         ::testing::Values("", "/c", "/j", "/C ", " /C", "/CC", "C", "/J2", "-C",
                                           "/W2", "/W", "anything"));

TEST_F(RunModeTest, ColourModeLeavesTheFillAlone) {
  platform.answer = 65280;
  const RunOutcome outcome = Dispatch("/C");
  EXPECT_TRUE(outcome.succeeded);
  EXPECT_EQ(platform.chooserShown, 1);
  // The fill file must be absent, not just empty: choosing a colour ends the run before any fill
  // is written.
  EXPECT_FALSE(std::filesystem::exists(folder / "jwc_temp.txt"));
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), test::ColourFile(65280));
}

// Success with an empty fill file is the expected result here, in contrast to "/C", which leaves
// no file.
TEST_F(RunModeTest, HostColourModeRewritesTableAndWritesNoColourRecord) {
  const RunOutcome outcome = Dispatch("/J");
  EXPECT_EQ(outcome.fillColour, USE_HOST_COLOUR);
  EXPECT_TRUE(outcome.succeeded);
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"), test::ColourFile(USE_HOST_COLOUR));
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "");
}

// The missing table is reported once, while loading; creating it afterwards adds no second
// message. Entry 16 gets the host's colour and the other fifteen stay unset.
TEST_F(RunModeTest, HostColourModeWithoutTableShowsLoadMessageThenCreatesIt) {
  environment.runArgument = "/J";
  test::WriteBytes(folder / "temp.txt", "");
  EXPECT_TRUE(DispatchRunMode(environment).succeeded);
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"Iro.txt: ファイルがありません\n書き込み線色を使います"});
  EXPECT_EQ(test::ReadBytes(folder / "Iro.txt"),
            test::ColourFile(USE_HOST_COLOUR, ColourTable::UNSET_ENTRY));
}

// Matching is exact and case-sensitive, so "--HELP" goes on to the job like an ordinary run
// argument.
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
