#include "tools/FigureRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/RunMode.h"
#include "figure/ReadFigure.h"
#include "fill/CirclesOnly.h"
#include "fill/FillFigure.h"
#include "io/AtomicTextFile.h"
#include "io/OutputRecords.h"
#include "io/RunEnvironment.h"
#include "io/Workspace.h"
#include "peeling/FillEngine.h"
#include "support/CheckerGeometry.h"
#include "support/FakePlatform.h"
#include "support/FillChecker.h"

namespace kanvo4::test {

namespace {

constexpr std::int32_t kFillColour = 255;

std::size_t CountRecords(std::string_view fillText) {
  std::size_t count = 0;
  for (const std::string_view line : SplitLines(fillText)) {
    if (line.starts_with("sl ") || line.starts_with("sc ")) ++count;
  }
  return count;
}

// jwc_temp.txt as the job writes it for the peeling engine's fill: the
// colour record, then the fill unless it fills no area (the job then says
// the figure is open and writes the colour record alone).
std::string FillText(const Figure& figure, const FillOutput& fill) {
  std::vector<std::string> lines{ColourRecord(kFillColour)};
  if (figure.edges.empty() || !FillsNoArea(fill)) {
    lines.insert(lines.end(), fill.records.begin(), fill.records.end());
  }
  return ToTextModeBytes(lines);
}

// The peeling engine's fill of the figure, run as the fill job runs it;
// none, and why, where the job would not run it.
std::optional<FillOutput> PeelingFill(const std::optional<Figure>& figure,
                                      PeelingVerdict& verdict) {
  if (!figure) {
    verdict = PeelingVerdict::Unread;
    return std::nullopt;
  }
  if (HasEllipses(*figure)) {
    verdict = PeelingVerdict::Ellipses;
    return std::nullopt;
  }
  std::optional<FillOutput> fill;
  if (FillEngine::EdgeCost(*figure) <= PEELING_BUDGET) {
    fill = FillEngine(PEELING_BUDGET).Run(*figure);
  }
  if (!fill) verdict = PeelingVerdict::OverBudget;
  return fill;
}

}  // namespace

RecordsMeter::RecordsMeter(std::optional<std::filesystem::path> keep) : keep_(std::move(keep)) {
  WriteBytes(folder_ / COLOUR_FILE, ColourFile(kFillColour, 0));
}

FigureRecords RecordsMeter::Measure(const CorpusFigure& figure, std::size_t samples) const {
  WriteBytes(folder_ / INPUT_FILE, figure.text);
  FakePlatform platform;
  RunEnvironment environment{figure.argument, Workspace(folder_.Path()), platform};
  DispatchRunMode(environment);
  FigureRecords records;
  records.product = CountRecords(ReadBytes(folder_ / OUTPUT_FILE));

  const std::optional<Figure> read = ReadFigure(environment);
  const std::optional<FillOutput> peeled = PeelingFill(read, records.verdict);
  const std::string fill = peeled ? FillText(*read, *peeled) : std::string();
  if (keep_) Keep(figure, fill);
  if (!peeled) return records;
  records.peeling = CountRecords(fill);
  const bool clean = CheckFill(figure.text, figure.argument, fill, samples).Clean();
  records.verdict = clean ? PeelingVerdict::Clean : PeelingVerdict::NotClean;
  return records;
}

void RecordsMeter::Keep(const CorpusFigure& figure, const std::string& peelingFill) const {
  const std::filesystem::path to = *keep_ / figure.name;
  std::filesystem::create_directories(to);
  for (const char* name : {INPUT_FILE, OUTPUT_FILE, COLOUR_FILE}) {
    WriteBytes(to / name, ReadBytes(folder_ / name));
  }
  WriteBytes(to / "peeling.txt", peelingFill);
  WriteBytes(to / "argument", figure.argument + "\n");
}

}  // namespace kanvo4::test
