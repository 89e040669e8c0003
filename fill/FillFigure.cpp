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
#include "fill/FillsNothing.h"
#include "fill/JoinedPieces.h"
#include "fill/TilesExactly.h"
#include "peeling/FillEngine.h"

namespace kanvo4 {
namespace {

// The "sc" records that fill an area, sorted.
std::vector<std::string> ArcRecordsOf(const std::vector<std::string>& records) {
  std::vector<std::string> arcs;
  for (const std::string& record : records) {
    if (record.starts_with("sc ") && !FillsNothing(record)) arcs.push_back(record);
  }
  std::sort(arcs.begin(), arcs.end());
  return arcs;
}

// Where the face engine cut pieces the peeling engine kept whole, the two
// fills are compared with the areas between the cuts added.
bool SameFill(const FillOutput& peeled, const FaceFillResult& faces) {
  if (ArcRecordsOf(peeled.records) == ArcRecordsOf(faces.arcRecords)) {
    return TilesExactly(peeled.triangles, faces.triangles);
  }
  const std::optional<PieceCuts> cuts = JoinedPieces(peeled.arcs, faces.arcs);
  if (!cuts) {
    return false;
  }
  std::vector<Triangle> coarse = peeled.triangles;
  coarse.insert(coarse.end(), cuts->toCoarse.begin(), cuts->toCoarse.end());
  std::vector<Triangle> fine = faces.triangles;
  fine.insert(fine.end(), cuts->toFine.begin(), cuts->toFine.end());
  return TilesExactly(coarse, fine);
}

FillOutput OutputOf(FaceFillResult faces) {
  FillOutput out;
  out.records = std::move(faces.arcRecords);
  out.records.push_back(std::move(faces.triangleRecords));
  out.triangles = std::move(faces.triangles);
  out.arcs = std::move(faces.arcs);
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
