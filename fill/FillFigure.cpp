#include "fill/FillFigure.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "faces/FaceFill.h"
#include "fill/CirclesOnly.h"
#include "fill/TilesExactly.h"
#include "peeling/FillEngine.h"

namespace kanvo4 {
namespace {

// Field `index` (1 for the first number) of an "sc" record reads as zero.
bool ZeroField(std::string_view record, int index) {
  std::size_t at = 0;
  for (int k = 0; k < index; ++k) {
    at = record.find(' ', at);
    if (at == std::string_view::npos) return false;
    ++at;
  }
  double value = 1.0;
  const char* end = record.data() + record.size();
  std::from_chars(record.data() + at, end, value);
  return value == 0.0;
}

// A record of radius 0 or sweep 0 fills nothing: the host draws no area.
bool FillsNothing(std::string_view record) { return ZeroField(record, 3) || ZeroField(record, 7); }

// The "sc" records that fill an area, sorted.
std::vector<std::string> ArcRecordsOf(const std::vector<std::string>& records) {
  std::vector<std::string> arcs;
  for (const std::string& record : records) {
    if (record.starts_with("sc ") && !FillsNothing(record)) arcs.push_back(record);
  }
  std::sort(arcs.begin(), arcs.end());
  return arcs;
}

bool SameFill(const FillOutput& peeled, const FaceFillResult& faces) {
  return ArcRecordsOf(peeled.records) == ArcRecordsOf(faces.arcRecords) &&
         TilesExactly(peeled.triangles, faces.triangles);
}

FillOutput OutputOf(FaceFillResult faces) {
  FillOutput out;
  out.records = std::move(faces.arcRecords);
  out.records.push_back(std::move(faces.triangleRecords));
  out.triangles = std::move(faces.triangles);
  return out;
}

}  // namespace

FillOutput FillFigure(const Figure& figure) {
  std::optional<FaceFillResult> faces = FaceFill(figure.edges, figure.arcs);
  const bool ellipses = HasEllipses(figure);
  if (!faces) {
    return FillEngine(NON_FINITE_BUDGET)
        .Run(ellipses ? CirclesOnly(figure) : figure)
        .value_or(FillOutput());
  }
  // Within the budget only: a large figure is not even copied for it. The
  // peeling engine skips ellipses, so its fill of such a figure is not the
  // figure's.
  std::optional<FillOutput> peeled;
  if (!ellipses && FillEngine::EdgeCost(figure) <= PEELING_BUDGET) {
    peeled = FillEngine(PEELING_BUDGET).Run(figure);
  }
  if (peeled && SameFill(*peeled, *faces)) {
    return std::move(*peeled);
  }
  return OutputOf(std::move(*faces));
}

bool FillsNoArea(const FillOutput& fill) {
  return std::all_of(fill.records.begin(), fill.records.end(), [](const std::string& record) {
    return record.empty() || (record.starts_with("sc ") && FillsNothing(record));
  });
}

}  // namespace kanvo4
