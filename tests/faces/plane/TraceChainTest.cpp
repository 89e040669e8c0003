#include "faces/plane/TraceChain.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <utility>
#include <vector>

#include "support/Figure.h"

namespace kanvo4::faces {
namespace {

// A plane given by hand behind the parts of the triangulation's interface
// the trace uses: vertices with points, and each edge seen from a triangle
// whose corner 0 stands opposite it, so that corners 1 and 2 are its ends.
struct HandVertex {
  struct Point {
    double px;
    double py;
    double x() const { return px; }
    double y() const { return py; }
  };
  Point at;
  const Point& point() const { return at; }
};

struct HandEdgeFace {
  std::array<const HandVertex*, 3> corners;
  bool constrained;
  const HandVertex* vertex(int i) const { return corners[static_cast<std::size_t>(i)]; }
  bool is_constrained(int) const { return constrained; }
};

class HandTriangulation {
 public:
  using Vertex_handle = const HandVertex*;
  using Edge = std::pair<const HandEdgeFace*, int>;

  class Circulator {
   public:
    Circulator(const std::vector<Edge>* edges, std::size_t at) : edges_(edges), at_(at) {}
    Edge operator*() const { return (*edges_)[at_]; }
    Circulator& operator++() {
      at_ = (at_ + 1) % edges_->size();
      return *this;
    }
    bool operator!=(const Circulator& other) const { return at_ != other.at_; }

   private:
    const std::vector<Edge>* edges_;
    std::size_t at_;
  };

  // Edges as pairs of vertex numbers; the constrained ones first.
  HandTriangulation(const std::vector<Vec2>& points,
                    const std::vector<std::array<std::size_t, 2>>& constrained,
                    const std::vector<std::array<std::size_t, 2>>& free)
      : vertices_(points.size()), around_(points.size()) {
    for (std::size_t k = 0; k < points.size(); ++k) vertices_[k].at = {points[k].x, points[k].y};
    for (const auto& [from, to] : constrained) faces_.push_back(FaceOf(from, to, true));
    for (const auto& [from, to] : free) faces_.push_back(FaceOf(from, to, false));
    for (const HandEdgeFace& face : faces_) {
      for (int end = 1; end <= 2; ++end) {
        around_[Number(face.vertex(end))].push_back({&face, 0});
      }
    }
  }

  static int ccw(int i) { return (i + 1) % 3; }
  static int cw(int i) { return (i + 2) % 3; }
  bool is_infinite(const Edge&) const { return false; }
  Circulator incident_edges(Vertex_handle v) const { return {&around_[Number(v)], 0}; }

  Vertex_handle Vertex(std::size_t k) const { return &vertices_[k]; }
  std::size_t Number(Vertex_handle v) const {
    return static_cast<std::size_t>(v - vertices_.data());
  }

 private:
  HandEdgeFace FaceOf(std::size_t from, std::size_t to, bool constrained) const {
    return {{nullptr, &vertices_[from], &vertices_[to]}, constrained};
  }

  std::vector<HandVertex> vertices_;
  std::vector<HandEdgeFace> faces_;
  std::vector<std::vector<Edge>> around_;
};

struct TraceCase {
  const char* name;
  // The segment runs from vertex 0 to vertex 1.
  std::vector<Vec2> points;
  std::vector<std::array<std::size_t, 2>> constrained;
  std::vector<std::array<std::size_t, 2>> free;
  std::size_t maxSteps;
  bool traced;
  // The vertices the chain passes, from 0; where it is not traced, none
  // are checked.
  std::vector<std::size_t> chain;
};

void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

// Off the line from (0, 0) to (10, 0) by less than a rounding (1e-8 here).
constexpr double WITHIN_ROUNDING = 3e-9;

const TraceCase TRACE_CASES[] = {
    // The segment cut at two crossings; the crossing lines, and edges that
    // no segment covers, lead off it.
    {"AlongItsOwnVertices",
     {{0, 0}, {10, 0}, {3, 0}, {7, WITHIN_ROUNDING}, {6, 4}, {1, -4}, {9, 3}},
     {{0, 2}, {2, 3}, {3, 1}, {2, 4}, {5, 2}, {3, 6}},
     {{0, 1}, {0, 4}, {2, 6}},
     100,
     true,
     {0, 2, 3, 1}},
    // A tangent's corner on the line, off the segment's chain, looks nearer
    // than the segment's own next vertex: the trace turns back from it.
    {"BackFromACornerBesideTheLine",
     {{0, 0}, {10, 0}, {4, 0}, {4, 5}, {5, WITHIN_ROUNDING}},
     {{0, 2}, {2, 3}, {0, 4}, {4, 1}},
     {},
     100,
     true,
     {0, 4, 1}},
    // Two crossings a rounding apart: one step across between them.
    {"OneStepAcrossBetweenCrossings",
     {{0, 0}, {10, 0}, {5, 0}, {5, WITHIN_ROUNDING}},
     {{0, 2}, {2, 3}, {3, 1}},
     {},
     100,
     true,
     {0, 2, 3, 1}},
    // Never two steps across in a row; nothing goes forward from there.
    {"NotTwoStepsAcrossInARow",
     {{0, 0}, {10, 0}, {5, 0}, {5, WITHIN_ROUNDING}, {5, 2 * WITHIN_ROUNDING}},
     {{0, 2}, {2, 3}, {3, 4}, {4, 1}},
     {},
     100,
     false,
     {}},
    // The triangulation bent the segment: each next edge goes forward, its
    // far end the nearest to the line.
    {"ABentSegment",
     {{0, 0}, {10, 0}, {5, 0.5}, {5, 3}, {-2, 0}},
     {{0, 3}, {0, 2}, {0, 4}, {2, 1}},
     {},
     100,
     true,
     {0, 2, 1}},
    {"WithinTheStepsAllowed",
     {{0, 0}, {10, 0}, {3, 0}, {7, 0}},
     {{0, 2}, {2, 3}, {3, 1}},
     {},
     3,
     true,
     {0, 2, 3, 1}},
    {"BeyondTheStepsAllowed",
     {{0, 0}, {10, 0}, {3, 0}, {7, 0}},
     {{0, 2}, {2, 3}, {3, 1}},
     {},
     2,
     false,
     {}},
};

class TraceChainCases : public testing::TestWithParam<TraceCase> {};

TEST_P(TraceChainCases, FollowsTheSegmentsOwnEdges) {
  const TraceCase& c = GetParam();
  const HandTriangulation t(c.points, c.constrained, c.free);
  std::vector<HandTriangulation::Edge> edges;
  const bool traced = TraceChain(t, t.Vertex(0), t.Vertex(1), c.maxSteps, edges);
  ASSERT_EQ(traced, c.traced);
  if (!traced) {
    EXPECT_LE(edges.size(), c.maxSteps);
    return;
  }
  // Each edge goes on from where the one before ended.
  std::vector<std::size_t> chain{0};
  for (const HandTriangulation::Edge& e : edges) {
    const std::size_t p = t.Number(e.first->vertex(1));
    const std::size_t q = t.Number(e.first->vertex(2));
    ASSERT_TRUE(p == chain.back() || q == chain.back()) << "edge " << chain.size() - 1;
    chain.push_back(p == chain.back() ? q : p);
  }
  EXPECT_EQ(chain, c.chain);
}

INSTANTIATE_TEST_SUITE_P(Table, TraceChainCases, testing::ValuesIn(TRACE_CASES),
                         test::CaseName());

}  // namespace
}  // namespace kanvo4::faces
