/*
 * Writes small "temp.txt" files into a temporary folder, reads them with ReadFigure and checks the
 * edges or the message that result. The fixture's Read is for files that must give a figure; tests
 * of refused files call ReadFigure themselves, since Read fails the test when there is none.
 * Messages land in the fake platform, which is new for each test, so an empty list there means a
 * silent read.
 */
#include <gtest/gtest.h>

#include <string>

#include "figure/ReadFigure.h"
#include "figure/WorkLimits.h"
#include "support/FakePlatform.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

class ReadFigureTest : public ::testing::Test {
 protected:
  // Reads `bytes` as "temp.txt"; returns the figure's edges.
  std::vector<Edge> Read(const std::string& bytes) {
    test::WriteBytes(folder / "temp.txt", bytes);
    const std::optional<Figure> figure = ReadFigure(environment);
    EXPECT_TRUE(figure.has_value());
    // EXPECT does not stop the test, so a missing figure must not be dereferenced here.
    return figure ? figure->edges : std::vector<Edge>{};
  }

  test::TempDir folder;
  test::FakePlatform platform;
  // Declared last, as it is built from the folder and the platform above it.
  RunEnvironment environment{"", Workspace(folder.Path()), platform};
};

struct LineCase {
  std::string line;
  double x1, y1, x2, y2;  // the edge as stored: start <= end
};

class LineRecordTable : public ReadFigureTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineRecordTable, FourTokensMakeOneEdge) {
  const std::vector<Edge> edges = Read(GetParam().line + "\r\n");
  ASSERT_EQ(edges.size(), 1u) << GetParam().line;
  EXPECT_EQ(edges[0].start.x, GetParam().x1);
  EXPECT_EQ(edges[0].start.y, GetParam().y1);
  EXPECT_EQ(edges[0].end.x, GetParam().x2);
  EXPECT_EQ(edges[0].end.y, GetParam().y2);
  EXPECT_EQ(edges[0].kind, EDGE_BOUNDARY);
  EXPECT_EQ(edges[0].arcIndex, NO_ARC);
}

// In the third row "4d1" is 40, with d as an exponent mark, and "x" is 0; the edge from (150, -3)
// to (40, 0) is then turned to put the smaller x first. Upper-case "CI" marks no circle, so it is
// a number token worth 0. A tab does not part tokens: "10\t20" is one token and reads as 10.
INSTANTIATE_TEST_SUITE_P(Lines, LineRecordTable,
                         ::testing::Values(LineCase{"10 20 30 40", 10, 20, 30, 40},
                                           LineCase{"   10  20 30    40   ", 10, 20, 30, 40},
                                           LineCase{"1.5e2 -3 4d1 x", 40, 0, 150, -3},
                                           LineCase{"CI 1 2 3", 0, 1, 2, 3},
                                           LineCase{"10\t20 30 40 50", 10, 30, 40, 50}));

TEST_F(ReadFigureTest, OtherLinesAreSkipped) {
  // Three tokens and five, an empty line, a circle line of ratio zero, a word and one long token:
  // none gives an edge, and none makes the read fail.
  const std::vector<Edge> edges =
      Read("1 2 3\n1 2 3 4 5\n\nci 1 2 3 0 90 0 0\nhello\n" + std::string(30, 'x') + "\n");
  EXPECT_TRUE(edges.empty());
}

// Chords stand among the straight edges in reading order; arc indexes
// continue from one "ci" line to the next.
TEST_F(ReadFigureTest, CircleLinesAddTheirChordsInReadingOrder) {
  const std::vector<Edge> edges = Read("ci 0 0 10\n0 0 1 1\nci 5 5 1 0 90 1 0\n");
  std::vector<std::int32_t> indexes;
  for (const Edge& edge : edges) indexes.push_back(edge.arcIndex);
  EXPECT_EQ(indexes, (std::vector<std::int32_t>{0, 1, 2, 3, NO_ARC, 4, 5}));
}

TEST_F(ReadFigureTest, KeepsReadingOrderAndReadsLastLineWithoutLineEnd) {
  const std::vector<Edge> edges = Read("0 0 1 0\n1 0 1 1\r\n5 5 6 6");
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_EQ(edges[1].end.y, 1);
  EXPECT_EQ(edges[2].start.x, 5);
}

TEST_F(ReadFigureTest, MoreThanTwentyTokensIsNoLineRecord) {
  std::string line;
  for (int i = 0; i < 24; ++i) line += "1 ";
  EXPECT_TRUE(Read(line + "\n").empty());
}

TEST_F(ReadFigureTest, EmptyFileGivesEmptyPool) {
  // An empty file is a figure without edges, not an error.
  EXPECT_TRUE(Read("").empty());
  EXPECT_TRUE(platform.messages.empty());
}

// Reading stops with a message once the figure holds more than 1,000,000
// edges, arc pieces included; exactly 1,000,000 are read.
TEST_F(ReadFigureTest, FigureEdgeLimit) {
  // 250 circles of 4000 pieces: the limit exactly, then one line more.
  std::string circles;
  for (int i = 0; i < 250; ++i) circles += "ci 0 0 10\n";
  // Factor 1000 cuts a circle into 4 * 1000 pieces, and 250 of them make 1,000,000.
  environment.runArgument = "/W1000";
  EXPECT_EQ(Read(circles).size(), MAX_FIGURE_EDGES);
  EXPECT_TRUE(platform.messages.empty());

  test::WriteBytes(folder / "temp.txt", circles + "0 0 1 1\n");
  EXPECT_FALSE(ReadFigure(environment).has_value());
  EXPECT_EQ(platform.messages, std::vector<std::string>{"temp.txt: 線が多すぎます\n"
                                                        "円弧の分割も含めて1000000本までです"});
}

TEST_F(ReadFigureTest, MissingFileShowsMessageAndGivesNoFigure) {
  EXPECT_FALSE(ReadFigure(environment).has_value());
  EXPECT_EQ(platform.messages, std::vector<std::string>{"temp.txt: ファイルがありません"});
}

TEST_F(ReadFigureTest, UnreadableFileNamesItsFullPath) {
  // A directory of that name exists but cannot be read as a file.
  std::filesystem::create_directory(folder / "temp.txt");
  EXPECT_FALSE(ReadFigure(environment).has_value());
  ASSERT_EQ(platform.messages.size(), 1u);
  const std::string expected =
      std::filesystem::absolute(folder / "temp.txt").string() + ": ファイルがありません";
  // Opening a directory fails on some systems, reading it on others.
  EXPECT_TRUE(platform.messages[0] == expected ||
              platform.messages[0] == "temp.txt: ファイルがありません")
      << platform.messages[0];
}

}  // namespace
}  // namespace kanvo4
