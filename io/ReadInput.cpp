/*
 * Reads the input file line by line into one pool of edges: straight lines go in directly, circle
 * and arc lines through the arc handler. The filled pool is then appended to loops as a single
 * entry. A file that cannot be opened, a failed read or too many edges shows an error and returns
 * false before that.
 */
#include <filesystem>

#include "arcs/ArcHandler.h"
#include "engine/Do1.h"
#include "engine/WorkLimits.h"
#include "io/LineReader.h"
#include "io/Messages.h"
#include "io/TokenRow.h"

namespace kanvo4 {

bool Do1::ReadInput() {
  std::string line;
  TokenRow row;
  Loop pool;
  ArcHandler arcHandler(*this);
  const std::filesystem::path path = environment_.files.PathOf(INPUT_FILE);
  LineReader reader;
  if (!reader.Open(path)) {
    environment_.platform.ShowError(std::string(INPUT_FILE) + ": " + MSG_FILE_MISSING);
    return false;
  }
  LineReader::Status status;
  while ((status = reader.Next(line)) == LineReader::Status::Line) {
    // The slots point into line, so they hold only until the next read changes it.
    row.Split(line, " ");
    if (IsLineRecord(row)) {
      pool.AddStraightEdge(TokenRow::ToDouble(row[0]), TokenRow::ToDouble(row[1]),
                           TokenRow::ToDouble(row[2]), TokenRow::ToDouble(row[3]));
    }
    if (IsCircleRecord(row)) {
      arcHandler.ParseCircleRecord(line, pool);
    }
    // Checked after every line, so the pool can pass the limit only by what one record adds.
    if (pool.edges.size() > MAX_FIGURE_EDGES) {
      environment_.platform.ShowError(std::string(INPUT_FILE) + ": " + MSG_TOO_MANY_EDGES);
      return false;
    }
  }
  // The loop ends on any status other than Line; Failed alone discards the pool.
  if (status == LineReader::Status::Failed) {
    environment_.platform.ShowError(FullPathText(path) + ": " + MSG_FILE_MISSING);
    return false;
  }
  // Appended even when empty, since ExtractLoop takes loops.front() without a check.
  loops.push_back(std::move(pool));
  return true;
}

}  // namespace kanvo4
