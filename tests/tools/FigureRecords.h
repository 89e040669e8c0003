#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "support/FigureCorpus.h"
#include "support/Files.h"

namespace kanvo4::test {

// Why a figure has no peeling fill to compare, or whether it has one.
enum class PeelingVerdict { Clean, NotClean, Ellipses, OverBudget, Unread };

// The "sl" and "sc" records the program writes for a figure, and those it
// would write were the peeling engine's fill taken as it stands.
struct FigureRecords {
  std::size_t product = 0;
  std::size_t peeling = 0;
  PeelingVerdict verdict = PeelingVerdict::Clean;
};

// Fills figures in a private folder: with the program's whole fill job, and
// with the peeling engine alone at the budget the job gives it; judges the
// peeling fill with the fill checker at `samples` grid points. With `keep`,
// each figure's temp.txt, the program's jwc_temp.txt, the peeling engine's
// as peeling.txt and the run argument stay in keep/<name>/, for the
// program and kanvo4-preview to replay.
class RecordsMeter {
 public:
  explicit RecordsMeter(std::optional<std::filesystem::path> keep = std::nullopt);

  FigureRecords Measure(const CorpusFigure& figure, std::size_t samples) const;

 private:
  void Keep(const CorpusFigure& figure, const std::string& peelingFill) const;

  TempDir folder_;
  std::optional<std::filesystem::path> keep_;
};

}  // namespace kanvo4::test
