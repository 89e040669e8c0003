#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/Files.h"

namespace kanvo4 {
namespace {

using test::ColourFile;
using test::ReadBytes;
using test::RunKanvo4;
using test::WriteBytes;

constexpr const char* kPlate = "0 0 100 0\r\n100 0 100 60\r\n100 60 0 60\r\n0 60 0 0\r\n";

class Ellipses : public ::testing::Test {
 protected:
  std::string Fill(const std::string& figure, const std::vector<std::string>& arguments = {}) {
    WriteBytes(folder / "Iro.txt", ColourFile(255, 0));
    WriteBytes(folder / "temp.txt", figure);
    EXPECT_EQ(RunKanvo4(folder.Path(), arguments).exitStatus, 0);
    return ReadBytes(folder / "jwc_temp.txt");
  }

  test::TempDir folder;
};

// An ellipse alone: its chords' triangles and the segments beyond them,
// each record with the ratio, the tilt in radians and its start before
// the tilt.
TEST_F(Ellipses, AnEllipseAloneIsFilled) {
  EXPECT_EQ(Fill("ci 0 0 10 0 360 0.5 30\r\n"),
            "lc10 255\r\n"
            "sc 0.000000 0.000000 10.000000 0.500000 0.523599 0.000000 1.256637 5\r\n"
            "sc 0.000000 0.000000 10.000000 0.500000 0.523599 1.256637 1.256637 5\r\n"
            "sc 0.000000 0.000000 10.000000 0.500000 0.523599 2.513274 1.256637 5\r\n"
            "sc 0.000000 0.000000 10.000000 0.500000 0.523599 3.769911 1.256637 5\r\n"
            "sc 0.000000 0.000000 10.000000 0.500000 0.523599 5.026548 1.256637 5\r\n"
            "sl -8.475756 -1.499900 -5.536830 -6.590270 5.053807 -2.573111\r\n"
            "sl -8.475756 -1.499900 5.053807 -2.573111 0.298524 5.663280\r\n"
            "sl 0.298524 5.663280 5.053807 -2.573111 8.660254 5.000000\r\n");
}

// An elliptic hole stays a hole: the plate's triangles stop at the
// tangents, and the corners between tangents and ellipse are filled.
TEST_F(Ellipses, AnEllipticHoleInAPlateStaysAHole) {
  EXPECT_EQ(Fill(std::string(kPlate) + "ci 50 30 20 0 360 0.5 30\r\n"),
            "lc10 255\r\n"
            "sc 50.000000 30.000000 20.000000 0.500000 0.523599 0.000000 1.256637 -1\r\n"
            "sc 50.000000 30.000000 20.000000 0.500000 0.523599 1.256637 1.256637 -1\r\n"
            "sc 50.000000 30.000000 20.000000 0.500000 0.523599 2.513274 1.256637 -1\r\n"
            "sc 50.000000 30.000000 20.000000 0.500000 0.523599 3.769911 1.256637 -1\r\n"
            "sc 50.000000 30.000000 20.000000 0.500000 0.523599 5.026548 1.256637 -1\r\n"
            "sl 0.000000 0.000000 28.590675 17.639320 0.000000 60.000000\r\n"
            "sl 0.000000 0.000000 38.926341 16.819460 28.590675 17.639320\r\n"
            "sl 0.000000 0.000000 49.262007 15.999601 38.926341 16.819460\r\n"
            "sl 0.000000 0.000000 100.000000 0.000000 49.262007 15.999601\r\n"
            "sl 0.000000 60.000000 28.590675 17.639320 33.048488 27.000200\r\n"
            "sl 0.000000 60.000000 33.048488 27.000200 37.506302 36.361079\r\n"
            "sl 0.000000 60.000000 37.506302 36.361079 50.597049 41.326561\r\n"
            "sl 0.000000 60.000000 50.597049 41.326561 63.687795 46.292043\r\n"
            "sl 0.000000 60.000000 63.687795 46.292043 100.000000 60.000000\r\n"
            "sl 49.262007 15.999601 100.000000 0.000000 60.107614 24.853779\r\n"
            "sl 60.107614 24.853779 100.000000 0.000000 70.953221 33.707957\r\n"
            "sl 63.687795 46.292043 67.320508 40.000000 100.000000 60.000000\r\n"
            "sl 67.320508 40.000000 70.953221 33.707957 100.000000 60.000000\r\n"
            "sl 70.953221 33.707957 100.000000 0.000000 100.000000 60.000000\r\n");
}

// A needle ellipse (ratio 0.0001) at "/W7", 35 pieces: its tangents lie
// within a ten-thousandth of its chords, so it is filled with its own
// pieces' records (a piece round its far tip is its chord alone), not
// with thousands of pieces cut ever finer.
TEST_F(Ellipses, ANeedleEllipseKeepsItsPieces) {
  std::istringstream fill(Fill("ci 10 10 5 0 360 0.0001 30\r\n", {"/W7"}));
  std::size_t arcRecords = 0;
  std::size_t triangles = 0;
  for (std::string line; std::getline(fill, line);) {
    std::istringstream fields(line);
    std::string kind;
    std::string sweep;
    fields >> kind;
    triangles += kind == "sl" ? 1 : 0;
    if (kind == "sc") {
      ++arcRecords;
      for (int k = 0; k < 7; ++k) fields >> sweep;
      EXPECT_EQ(sweep, "0.179520") << line;
    }
  }
  EXPECT_EQ(arcRecords, 34u);
  EXPECT_LE(triangles, 35u);
}

// Ratio text whose number is 1 is a circle arc, byte for byte as "1".
TEST_F(Ellipses, RatioTextOfOneIsACircleArc) {
  const std::string closing = "0 0 10 0\r\n";
  const std::string asOne = Fill(closing + "ci 5 0 5 0 180 1 0\r\n");
  EXPECT_NE(asOne, "lc10 255\r\n");
  for (const char* ratio : {"1.0", "1.000000", "+1", "1e0"}) {
    EXPECT_EQ(Fill(closing + "ci 5 0 5 0 180 " + ratio + " 0\r\n"), asOne) << ratio;
  }
}

// A ratio that is no positive finite number adds nothing to the figure.
TEST_F(Ellipses, AnUnusableRatioAddsNothing) {
  const std::string plateAlone = Fill(kPlate);
  for (const char* ratio : {"0", "-0.5", "half", "1e999"}) {
    EXPECT_EQ(Fill(std::string(kPlate) + "ci 50 30 20 0 360 " + ratio + " 30\r\n"), plateAlone)
        << ratio;
  }
}

}  // namespace
}  // namespace kanvo4
