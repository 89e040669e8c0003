#include "fill/FillFigure.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "faces/FaceFill.h"
#include "fill/TilesExactly.h"
#include "peeling/FillEngine.h"

namespace kanvo4 {
namespace {

std::vector<std::string> ArcRecordsOf(const std::vector<std::string>& records) {
  std::vector<std::string> arcs;
  for (const std::string& record : records) {
    if (record.starts_with("sc ")) arcs.push_back(record);
  }
  std::sort(arcs.begin(), arcs.end());
  return arcs;
}

bool SameFill(const FillOutput& peeled, const FaceFillResult& faces) {
  std::vector<std::string> faceArcs = faces.arcRecords;
  std::sort(faceArcs.begin(), faceArcs.end());
  return ArcRecordsOf(peeled.records) == faceArcs &&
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
  if (!faces) {
    return FillEngine(NON_FINITE_BUDGET).Run(figure).value_or(FillOutput());
  }
  // Within the budget only: a large figure is not even copied for it.
  std::optional<FillOutput> peeled;
  if (FillEngine::EdgeCost(figure) <= PEELING_BUDGET) {
    peeled = FillEngine(PEELING_BUDGET).Run(figure);
  }
  if (peeled && SameFill(*peeled, *faces)) {
    return std::move(*peeled);
  }
  return OutputOf(std::move(*faces));
}

}  // namespace kanvo4
