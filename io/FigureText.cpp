/*
 * Pulls lines through a LineReader, splits each on spaces into one reused row and passes matching
 * records straight to the sink, so whatever preceded a stop or read error has already been
 * delivered.
 */
#include "io/FigureText.h"

#include "io/LineReader.h"
#include "io/TokenRow.h"

namespace kanvo4 {

FigureTextStatus ReadFigureText(const std::filesystem::path& path, FigureTextSink& sink) {
  LineReader reader;
  if (!reader.Open(path)) {
    return FigureTextStatus::Missing;
  }
  std::string line;
  TokenRow row;
  LineReader::Status status;
  while ((status = reader.Next(line)) == LineReader::Status::Line) {
    row.Split(line, " ");
    if (IsLineRecord(row) &&
        !sink.StraightLine(TokenRow::ToDouble(row[0]), TokenRow::ToDouble(row[1]),
                           TokenRow::ToDouble(row[2]), TokenRow::ToDouble(row[3]))) {
      return FigureTextStatus::Stopped;
    }
    if (IsCircleRecord(row) && !sink.CircleLine(line)) {
      return FigureTextStatus::Stopped;
    }
  }
  // The loop leaves on End or Failed; an empty file counts as Read.
  return status == LineReader::Status::Failed ? FigureTextStatus::Failed : FigureTextStatus::Read;
}

}  // namespace kanvo4
