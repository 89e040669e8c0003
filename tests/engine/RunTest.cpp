/*
 * Runs the engine in-process on a temporary folder and checks what it leaves behind: the bytes of
 * the output file, the messages collected by the fake platform, and the loops it still holds. A
 * test puts its files in the folder, builds a Do1 from a colour value and the shared environment,
 * then calls Run and looks at the result. The last test calls only the first two steps, to see the
 * data before loops are formed.
 */
#include <gtest/gtest.h>

#include "app/ColourValue.h"
#include "engine/Do1.h"
#include "support/FakePlatform.h"
#include "support/Figure.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

class RunTest : public ::testing::Test {
 protected:
  test::TempDir folder;
  test::FakePlatform platform;
  // Members are initialised in declaration order and this one is built from folder and platform,
  // so it must stay below them.
  RunEnvironment environment{"", Workspace(folder.Path()), platform};
};

TEST_F(RunTest, OutputHoldsColourRecordFirstAndReplacesAnOlderFile) {
  test::WriteBytes(folder / "temp.txt", "0 0 10 0\n10 0 10 10\n");
  test::WriteBytes(folder / "jwc_temp.txt", "sl 1 2 3 4 5 6\r\nsl 1 2 3 4 5 6\r\n");
  Do1 engine(255, environment);
  engine.Run();
  EXPECT_TRUE(engine.Succeeded());
  EXPECT_TRUE(engine.loops.empty());  // the pool loop is gone
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "lc10 255\r\n");
  EXPECT_TRUE(platform.messages.empty());
}

// The square's last three lines are drawn against its first and must be turned round; the stray
// line from (20,20) encloses nothing and leaves no loop.
TEST_F(RunTest, ClosedFiguresBecomeNestedHeadToTailLoops) {
  test::WriteBytes(folder / "temp.txt",
                   "0 0 10 0\n10 10 10 0\n0 10 10 10\n0 0 0 10\n"
                   "2 2 4 2\n4 2 3 4\n3 4 2 2\n20 20 21 21\n");
  Do1 engine(255, environment);
  engine.Run();
  ASSERT_EQ(engine.loops.size(), 2u);
  EXPECT_EQ(engine.loops[0].kind, LOOP_OUTER);
  // These are indices into loops, and the link runs both ways.
  EXPECT_EQ(engine.loops[0].relatedLoops, std::vector<std::int32_t>{1});
  EXPECT_EQ(engine.loops[1].kind, LOOP_HOLE);
  EXPECT_EQ(engine.loops[1].relatedLoops, std::vector<std::int32_t>{0});
  // Head to tail, in the direction of each loop's first edge.
  EXPECT_EQ(test::Describe(engine.loops[0].edges),
            "(0,0)>(10,0) (10,0)>(10,10) (10,10)>(0,10) (0,10)>(0,0)");
  EXPECT_EQ(test::Describe(engine.loops[1].edges), "(2,2)>(4,2) (4,2)>(3,4) (3,4)>(2,2)");
}

TEST_F(RunTest, HostColourWritesNoColourRecord) {
  test::WriteBytes(folder / "temp.txt", "");
  Do1 engine(USE_HOST_COLOUR, environment);
  engine.Run();
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "");
}

TEST_F(RunTest, MissingInputStillReplacesOutputAndReportsFailure) {
  test::WriteBytes(folder / "jwc_temp.txt", "sl 1 2 3 4 5 6\r\n");
  Do1 engine(-5, environment);
  engine.Run();
  EXPECT_FALSE(engine.Succeeded());
  EXPECT_EQ(platform.messages, std::vector<std::string>{"temp.txt: ファイルがありません"});
  EXPECT_EQ(test::ReadBytes(folder / "jwc_temp.txt"), "lc10 -5\r\n");
}

// Both engines read the same one-line file, so shared data would show as a second record or edge.
TEST_F(RunTest, EnginesOneAfterAnotherDoNotShareData) {
  test::WriteBytes(folder / "temp.txt", "0 0 1 1\n");
  Do1 first(1, environment);
  first.AddColourRecord();
  ASSERT_TRUE(first.ReadInput());
  Do1 second(2, environment);
  second.AddColourRecord();
  ASSERT_TRUE(second.ReadInput());
  EXPECT_EQ(first.outputLines, std::vector<std::string>{"lc10 1\n"});
  EXPECT_EQ(second.outputLines, std::vector<std::string>{"lc10 2\n"});
  ASSERT_EQ(first.loops.size(), 1u);
  ASSERT_EQ(second.loops.size(), 1u);
  EXPECT_EQ(first.loops[0].edges.size(), 1u);
  EXPECT_EQ(second.loops[0].edges.size(), 1u);
}

}  // namespace
}  // namespace kanvo4
