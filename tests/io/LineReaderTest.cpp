#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/LineReader.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

std::vector<std::string> AllLines(const std::string& bytes) {
  test::TempDir folder;
  test::WriteBytes(folder / "f.txt", bytes);
  LineReader reader;
  EXPECT_TRUE(reader.Open(folder / "f.txt"));
  std::vector<std::string> lines;
  std::string line;
  while (reader.Next(line) == LineReader::Status::Line) lines.push_back(line);
  EXPECT_EQ(reader.Next(line), LineReader::Status::End);  // and it stays at the end
  return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReader, TextModeLineEnds) {
  EXPECT_EQ(AllLines(""), Lines{});
  EXPECT_EQ(AllLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(AllLines("a\nb"), (Lines{"a", "b"}));  // last line without line end
  EXPECT_EQ(AllLines("\r\n\r\n"), (Lines{"", ""}));
  EXPECT_EQ(AllLines("a\rb\r\r\n"), (Lines{"a\rb\r"}));  // only the CR before LF goes
  EXPECT_EQ(AllLines("x\r"), (Lines{"x\r"}));
  EXPECT_EQ(AllLines(std::string("n\0ul\n", 5)), (Lines{std::string("n\0ul", 4)}));
  EXPECT_EQ(AllLines("\x1a\n"), (Lines{"\x1a"}));
}

TEST(LineReader, LinesLongerThanTheBufferStayWhole) {
  const std::string longLine(200000, 'x');
  EXPECT_EQ(AllLines(longLine + "\r\n" + longLine), (Lines{longLine, longLine}));
  // A CR LF split across two buffer fills.
  const std::string edge(65535, 'y');
  EXPECT_EQ(AllLines(edge + "\r\nz"), (Lines{edge, "z"}));
}

TEST(LineReader, MissingFileAndDirectory) {
  test::TempDir folder;
  LineReader reader;
  EXPECT_FALSE(reader.Open(folder / "missing.txt"));
  std::string line;
  // A directory opens on POSIX but cannot be read.
  if (reader.Open(folder.Path())) {
    EXPECT_EQ(reader.Next(line), LineReader::Status::Failed);
  }
}

}  // namespace
}  // namespace kanvo4
