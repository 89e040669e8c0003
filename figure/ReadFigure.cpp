/*
 * Collects the input text's lines into a figure and turns a failed read into a message for the
 * user. ReadFigureText hands each line to a FigureBuilder, whose return value tells whether the
 * figure is still within the edge limit.
 */
#include "figure/ReadFigure.h"

#include <string>

#include "figure/ArcPieces.h"
#include "figure/WorkLimits.h"
#include "io/FigureText.h"
#include "io/FileHandle.h"
#include "io/Messages.h"
#include "io/Workspace.h"

namespace kanvo4 {
namespace {

class FigureBuilder : public FigureTextSink {
 public:
  explicit FigureBuilder(double factor) : factor_(factor) {}

  bool StraightLine(double x1, double y1, double x2, double y2) override {
    figure.edges.emplace_back(x1, y1, x2, y2);
    return WithinLimit();
  }

  bool CircleLine(const std::string& line) override {
    ParseCircleRecord(line, factor_, figure);
    return WithinLimit();
  }

  Figure figure;

 private:
  // Exactly MAX_FIGURE_EDGES still passes. The check comes after the line is added, so a circle
  // line may overshoot the limit by several chords before it is noticed.
  bool WithinLimit() const { return figure.edges.size() <= MAX_FIGURE_EDGES; }

  double factor_;
};

}  // namespace

std::optional<Figure> ReadFigure(const RunEnvironment& environment) {
  const std::filesystem::path path = environment.files.PathOf(INPUT_FILE);
  FigureBuilder builder(SubdivisionFactor(environment.runArgument));
  const char* message = nullptr;
  std::string name = INPUT_FILE;
  switch (ReadFigureText(path, builder)) {
    case FigureTextStatus::Read:
      // A member of a local object is not moved on return by itself; without the move the whole
      // figure would be copied.
      return std::move(builder.figure);
    case FigureTextStatus::Stopped:
      message = MSG_TOO_MANY_EDGES;
      break;
    case FigureTextStatus::Missing:
      message = MSG_FILE_MISSING;
      break;
    case FigureTextStatus::Failed:
      message = MSG_FILE_MISSING;
      name = FullPathText(path);
      break;
  }
  environment.platform.ShowError(name + ": " + message);
  return std::nullopt;
}

}  // namespace kanvo4
