/*
 * Turns lines and circle records into pooled edges and arcs in memory, then runs the engine's fill
 * stages over them. Extraction drains the pool into loops, the later stages work on those loops,
 * and the last one yields the records. SetPool replaces pool and arcs but leaves loops alone, so
 * each figure needs its own StagedFill.
 */
#include "support/Figure.h"

#include <charconv>

#include "figure/ArcPieces.h"
#include "peeling/arcs/AssociateArcs.h"
#include "peeling/loops/ChainLoopEdges.h"
#include "peeling/loops/ClassifyNesting.h"
#include "peeling/loops/ExtractLoop.h"
#include "peeling/regions/FillRegions.h"
#include "peeling/regions/PrepareRegions.h"

namespace kanvo4::test {
namespace {

void AppendNumber(std::string& text, double value) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double: at
  // most 24 characters, so the buffer suffices. It adds no terminating null, hence the append up
  // to result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.append(buffer, result.ptr);
}

void AppendPoint(std::string& text, const Vec2& point) {
  text += '(';
  AppendNumber(text, point.x);
  text += ',';
  AppendNumber(text, point.y);
  text += ')';
}

}  // namespace

void StagedFill::SetPool(const Lines& lines, const std::vector<std::string>& circles) {
  Figure figure;
  for (const auto& line : lines) {
    figure.edges.push_back(LineEdge(line));
  }
  // runArgument is read here, so it must be set before the call.
  for (const std::string& circle : circles) {
    ParseCircleRecord(circle, SubdivisionFactor(runArgument), figure);
  }
  pool = std::move(figure.edges);
  arcs = std::move(figure.arcs);
}

void StagedFill::ExtractAll() {
  // Ends only if each ExtractLoop call takes at least one edge from the pool.
  while (!pool.empty()) {
    ExtractLoop(pool, loops);
  }
}

void StagedFill::Fill(const Lines& lines, const std::vector<std::string>& circles) {
  SetPool(lines, circles);
  FillPool();
}

void StagedFill::FillPool() {
  ExtractAll();
  ClassifyNesting(loops);
  AssociateArcs(loops, arcs);
  ChainLoopEdges(loops);
  PrepareRegions(loops);
  FillOutput out;
  FillRegions(loops, arcs, out);
  records = std::move(out.records);
}

std::vector<Edge> Chain(const std::vector<Vec2>& vertices) {
  std::vector<Edge> edges;
  for (const auto& line : PolygonLines(vertices)) {
    Edge edge = LineEdge(line);
    // The built edge may start at the line's other end; swapping keeps the chain head to tail.
    if (!(edge.start == Vec2(line[0], line[1]))) {
      SwapEnds(edge);
    }
    edges.push_back(edge);
  }
  return edges;
}

Lines PolygonLines(const std::vector<Vec2>& vertices) {
  Lines lines;
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    const Vec2& a = vertices[k];
    // The remainder closes the ring: of four vertices, k = 3 joins the last to vertex 0.
    const Vec2& b = vertices[(k + 1) % vertices.size()];
    lines.push_back({a.x, a.y, b.x, b.y});
  }
  return lines;
}

Lines CentredSquare(double half) {
  return PolygonLines({{-half, -half}, {half, -half}, {half, half}, {-half, half}});
}

Edge LineEdge(const std::array<double, 4>& line) {
  return Edge(line[0], line[1], line[2], line[3]);
}

std::string Describe(const std::vector<Edge>& edges) {
  std::string text;
  for (const Edge& edge : edges) {
    if (!text.empty()) {
      text += ' ';
    }
    AppendPoint(text, edge.start);
    text += '>';
    AppendPoint(text, edge.end);
  }
  return text;
}

}  // namespace kanvo4::test
