#pragma once

#include <array>
#include <string>
#include <vector>

#include "geometry/ArcRecord.h"
#include "geometry/Edge.h"
#include "geometry/Loop.h"
#include "geometry/Vec2.h"

namespace kanvo4::test {

// Lines of a figure as four numbers each, in input order.
using Lines = std::vector<std::array<double, 4>>;

// The data of a fill held in memory, for running its stages one by one.
struct StagedFill {
  // Puts the figure's edges into the pool, as reading would: the lines
  // first, then the chords of the "ci" lines in `circles`, cut at the
  // factor of runArgument.
  void SetPool(const Lines& lines, const std::vector<std::string>& circles = {});

  // Extraction until the pool is empty.
  void ExtractAll();

  // Every stage from extraction to the fill records, as the engine runs them.
  void Fill(const Lines& lines, const std::vector<std::string>& circles = {});

  // The same stages on the pool as it stands.
  void FillPool();

  std::string runArgument;
  std::vector<Edge> pool;
  std::vector<ArcRecord> arcs;
  std::vector<Loop> loops;
  std::vector<std::string> records;
};

Edge LineEdge(const std::array<double, 4>& line);

// The boundary through the vertices, head to tail, closed back to the first.
std::vector<Edge> Chain(const std::vector<Vec2>& vertices);

// The lines of a closed polygon, each given in the order of its vertices.
Lines PolygonLines(const std::vector<Vec2>& vertices);

// The lines of the square from (-half, -half) to (half, half), counter-clockwise.
Lines CentredSquare(double half);

// "(x,y)>(x,y)" per edge, separated by blanks; numbers in shortest form.
std::string Describe(const std::vector<Edge>& edges);

// Names table cases after their `name` field.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& caseInfo) const {
    return caseInfo.param.name;
  }
};

}  // namespace kanvo4::test
