/*
 * Collects a figure file's segments through a sink that the text reader calls line by line:
 * straight lines are appended as they are, circle lines are cut into chords.
 */
#include "bench/FigureSegments.h"

#include <string>

#include "figure/ArcPieces.h"
#include "geometry/Figure.h"
#include "io/FigureText.h"

namespace kanvo4::bench {
namespace {

// The fill job's reader without its limit check.
class AllSegments : public FigureTextSink {
 public:
  explicit AllSegments(double factor) : factor_(factor) {}

  bool StraightLine(double x1, double y1, double x2, double y2) override {
    figure.edges.emplace_back(x1, y1, x2, y2);
    return true;
  }

  bool CircleLine(const std::string& line) override {
    ParseCircleRecord(line, factor_, figure);
    return true;
  }

  Figure figure;

 private:
  double factor_;
};

}  // namespace

std::optional<std::vector<Edge>> ReadFigureSegments(const std::filesystem::path& path,
                                                    std::string_view runArgument) {
  AllSegments sink(SubdivisionFactor(runArgument));
  // Any other status discards the edges gathered so far, so a caller gets no partial figure.
  if (ReadFigureText(path, sink) != FigureTextStatus::Read) {
    return std::nullopt;
  }
  // A member of a local is not moved implicitly; without std::move the whole vector would be
  // copied.
  return std::move(sink.figure.edges);
}

}  // namespace kanvo4::bench
