#include "fill/FillJob.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "faces/FigureOpenings.h"
#include "faces/plane/Subdivision.h"
#include "figure/ReadFigure.h"
#include "fill/FillFigure.h"
#include "fill/OpenFigureMessage.h"
#include "io/AtomicTextFile.h"
#include "io/Messages.h"
#include "io/OutputRecords.h"
#include "io/Workspace.h"
#include "platform/ColourValue.h"

namespace kanvo4 {

namespace {

// Where the figure is open; none listed where its lines cross too often to
// be cut again.
std::vector<Opening> OpeningsOf(const Figure& figure) {
  try {
    return FigureOpenings(figure.edges, figure.arcs);
  } catch (const faces::FigureTooComplex&) {
    return {};
  }
}

}  // namespace

bool RunFillJob(std::int32_t fillColour, const RunEnvironment& environment) {
  std::vector<std::string> records;
  if (fillColour != USE_HOST_COLOUR) {
    records.push_back(ColourRecord(fillColour));
  }
  bool succeeded = false;
  if (std::optional<Figure> figure = ReadFigure(environment)) {
    try {
      FillOutput fill = FillFigure(*figure);
      // An empty figure asks for nothing; lines that enclose nothing are a
      // figure left open, and the user is shown where.
      succeeded = figure->edges.empty() || !FillsNoArea(fill);
      // Records of no area (radius or sweep 0) are left out with the rest.
      if (succeeded) {
        records.insert(records.end(), std::make_move_iterator(fill.records.begin()),
                       std::make_move_iterator(fill.records.end()));
      } else {
        environment.platform.ShowError(std::string(INPUT_FILE) + ": " +
                                       OpenFigureMessage(OpeningsOf(*figure)));
      }
    } catch (const faces::FigureTooComplex&) {
      environment.platform.ShowError(std::string(INPUT_FILE) + ": " + MSG_TOO_MANY_CROSSINGS);
    }
  }
  const bool written = WriteTextFile(environment.files, OUTPUT_FILE, records, environment.platform);
  return succeeded && written;
}

}  // namespace kanvo4
