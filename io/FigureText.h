#pragma once

#include <filesystem>
#include <string>

namespace kanvo4 {

// Receives the records of "temp.txt" in file order. Each call returns false
// to stop the reading there.
class FigureTextSink {
 public:
  virtual ~FigureTextSink() = default;
  // A line of exactly four tokens, the first not "ci".
  virtual bool StraightLine(double x1, double y1, double x2, double y2) = 0;
  // A line whose first token is "ci", whole.
  virtual bool CircleLine(const std::string& line) = 0;
};

enum class FigureTextStatus { Read, Stopped, Missing, Failed };

// Reads the figure file line by line and hands its line and circle records
// to `sink`; every other line is skipped. Missing: it cannot be opened;
// Failed: reading broke off; Stopped: the sink asked to stop.
FigureTextStatus ReadFigureText(const std::filesystem::path& path, FigureTextSink& sink);

}  // namespace kanvo4
