/*
 * Runs whole fill jobs in a temporary folder and checks three things: the return value, the
 * messages the fake platform collected and the exact bytes of jwc_temp.txt. Each test writes its
 * input there first, then calls RunFillJob with a colour. Output lines end in CR LF, and the
 * colour record, when there is one, comes before the engine's records.
 */
#include <gtest/gtest.h>

#include "fill/FillJob.h"
#include "peeling/FillEngine.h"
#include "platform/ColourValue.h"
#include "support/FakePlatform.h"
#include "support/Figure.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

class FillJobTest : public ::testing::Test {
 protected:
  test::TempDir folder;
  test::FakePlatform platform;
  // Must stay below folder and platform: members are initialised in declaration order, and this
  // one uses both.
  RunEnvironment environment{"", Workspace(folder.Path()), platform};
};

TEST_F(FillJobTest, OutputHoldsColourRecordFirstAndReplacesAnOlderFile) {
  test::WriteBytes(folder / "temp.txt", "");
  test::WriteBytes(folder / "jwc_temp.txt", "sl 1 2 3 4 5 6\r\nsl 1 2 3 4 5 6\r\n");
  EXPECT_TRUE(RunFillJob(255, environment));
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "lc10 255\r\n");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FillJobTest, HostColourWritesNoColourRecord) {
  test::WriteBytes(folder / "temp.txt", "");
  EXPECT_TRUE(RunFillJob(USE_HOST_COLOUR, environment));
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "");
}

TEST_F(FillJobTest, MissingInputStillReplacesOutputAndReportsFailure) {
  // Only the older output exists, so the job fails, yet the old sl line must still give way to the
  // new colour record.
  test::WriteBytes(folder / "jwc_temp.txt", "sl 1 2 3 4 5 6\r\n");
  EXPECT_FALSE(RunFillJob(-5, environment));
  EXPECT_EQ(platform.messages, std::vector<std::string>{"temp.txt: ファイルがありません"});
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "lc10 -5\r\n");
}

// The engine's records follow the colour record: per loop its arc records,
// then its triangles; the hole's arc records come when the hole's turn comes.
TEST_F(FillJobTest, EngineRecordsFollowTheColourRecord) {
  test::WriteBytes(folder / "temp.txt", "0 0 10 0\n10 0 10 10\n10 10 0 10\n0 10 0 0\n");
  EXPECT_TRUE(RunFillJob(7, environment));
  Figure figure;
  for (const auto& line : test::PolygonLines({{0, 0}, {10, 0}, {10, 10}, {0, 10}})) {
    figure.edges.push_back(test::LineEdge(line));
  }
  const std::optional<FillOutput> fill = FillEngine(1e300).Run(figure);
  ASSERT_TRUE(fill.has_value());
  ASSERT_EQ(fill->records.size(), 2u);
  // The last character of each engine record is cut off and CR LF put in its place before
  // comparing with the file.
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"),
            "lc10 7\r\n" + fill->records[0].substr(0, fill->records[0].size() - 1) + "\r\n" +
                fill->records[1].substr(0, fill->records[1].size() - 1) + "\r\n");
}

TEST_F(FillJobTest, LinesThatEncloseNothingFailWithWhereTheyAreOpen) {
  // The last line stops at (0, 0.05) instead of (0, 0), so the gap is 0.05 wide and is reported at
  // its middle, (0, 0.025).
  test::WriteBytes(folder / "temp.txt", "0 0 10 0\n10 0 10 10\n10 10 0 10\n0 10 0 0.05\n");
  EXPECT_FALSE(RunFillJob(255, environment));
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"temp.txt: 閉じた図形がないので、塗りつぶせません\n"
                                     "図形が開いている所：\n幅0.05のすき間 (0, 0.025)"});
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "lc10 255\r\n");
}

// Only lines count: circles left out at "/W0" leave nothing to fill or say.
TEST_F(FillJobTest, FiguresOfNoLinesOrThatFillSomethingSayNothing) {
  // In the last figure the first three lines close a triangle, so the two loose lines after it
  // raise no message.
  for (const char* figure : {"", "ci 0 0 5\n", "0 0 4 0\n4 0 0 3\n0 3 0 0\n0 3 -2 5\n9 9 8 8\n"}) {
    test::WriteBytes(folder / "temp.txt", figure);
    EXPECT_TRUE(RunFillJob(255, RunEnvironment{"/W0", Workspace(folder.Path()), platform}))
        << figure;
  }
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace kanvo4
