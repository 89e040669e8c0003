#include "fill/FillJob.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "faces/plane/Subdivision.h"
#include "figure/ReadFigure.h"
#include "fill/FillFigure.h"
#include "io/AtomicTextFile.h"
#include "io/Messages.h"
#include "io/OutputRecords.h"
#include "io/Workspace.h"
#include "platform/ColourValue.h"

namespace kanvo4 {

bool RunFillJob(std::int32_t fillColour, const RunEnvironment& environment) {
  std::vector<std::string> records;
  if (fillColour != USE_HOST_COLOUR) {
    records.push_back(ColourRecord(fillColour));
  }
  bool succeeded = false;
  if (std::optional<Figure> figure = ReadFigure(environment)) {
    try {
      FillOutput fill = FillFigure(*figure);
      records.insert(records.end(), std::make_move_iterator(fill.records.begin()),
                     std::make_move_iterator(fill.records.end()));
      succeeded = true;
    } catch (const faces::FigureTooComplex&) {
      environment.platform.ShowError(std::string(INPUT_FILE) + ": " + MSG_TOO_MANY_CROSSINGS);
    }
  }
  const bool written = WriteTextFile(environment.files, OUTPUT_FILE, records, environment.platform);
  return succeeded && written;
}

}  // namespace kanvo4
