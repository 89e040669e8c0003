// kanvo4_bare_triangulation [--runs N] FILE [RUN-ARGUMENT]
//
// The cost of the bare constrained triangulation of a figure's segments, the
// floor under any fill of it: reads FILE as the fill job does (circles and
// arcs cut into chords by the argument's "/W" factor, no edge limit), then
// times only the bulk insertion, N times on a fresh triangulation. Prints
// "edges", "points", "constraints", "vertices" (crossings included) and
// "seconds" with one time per run.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/FigureSegments.h"
#include "bench/IndexedSegments.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Tds = CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_2<Kernel>,
                                                 CGAL::Constrained_triangulation_face_base_2<Kernel>>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;

struct Options {
  int runs = 1;
  std::string file;
  std::string runArgument;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::size_t k = 0;
  if (args.size() >= 2 && args[0] == "--runs") {
    const std::string_view n = args[1];
    const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), options.runs);
    if (error != std::errc() || end != n.data() + n.size() || options.runs < 1) {
      return false;
    }
    k = 2;
  }
  if (args.size() < k + 1 || args.size() > k + 2) {
    return false;
  }
  options.file = args[k];
  options.runArgument = args.size() == k + 2 ? args[k + 1] : "";
  return true;
}

// One bulk insertion on a fresh triangulation; its teardown is not timed.
double TimeOnce(const std::vector<Kernel::Point_2>& points,
                const kanvo4::bench::IndexedSegments& indexed, std::size_t& vertices) {
  Cdt cdt;
  const auto start = std::chrono::steady_clock::now();
  cdt.insert_constraints(points.begin(), points.end(), indexed.pairs.begin(),
                         indexed.pairs.end());
  const auto stop = std::chrono::steady_clock::now();
  vertices = cdt.number_of_vertices();
  return std::chrono::duration<double>(stop - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs("usage: kanvo4_bare_triangulation [--runs N] FILE [RUN-ARGUMENT]\n", stderr);
    return 2;
  }
  const auto edges = kanvo4::bench::ReadFigureSegments(options.file, options.runArgument);
  if (!edges) {
    std::fprintf(stderr, "kanvo4_bare_triangulation: cannot read %s\n", options.file.c_str());
    return 1;
  }
  const kanvo4::bench::IndexedSegments indexed = kanvo4::bench::IndexSegments(*edges);
  std::vector<Kernel::Point_2> points;
  points.reserve(indexed.points.size());
  for (const auto& [x, y] : indexed.points) {
    points.emplace_back(x, y);
  }
  std::vector<double> seconds;
  std::size_t vertices = 0;
  for (int run = 0; run < options.runs; ++run) {
    seconds.push_back(TimeOnce(points, indexed, vertices));
  }
  std::printf("edges %zu\npoints %zu\nconstraints %zu\nvertices %zu\nseconds", edges->size(),
              points.size(), indexed.pairs.size(), vertices);
  for (const double s : seconds) {
    std::printf(" %.6f", s);
  }
  std::printf("\n");
  return 0;
}
