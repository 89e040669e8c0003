// The records report: for the corpus of figures and random ones, the "sl"
// and "sc" records the program writes against those of the peeling engine
// alone, wherever the peeling engine's fill is complete and clean. Every
// record is a solid stored in the user's drawing. Prints Markdown tables;
// asserts nothing. Run by scripts/records-report.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/FigureCorpus.h"
#include "support/FillChecker.h"
#include "tools/FigureRecords.h"
#include "tools/RandomFigures.h"
#include "tools/RecordsTable.h"

namespace {

using kanvo4::test::CorpusFigure;
using kanvo4::test::MeasuredFigure;

constexpr const char* kUsage =
    "Usage: kanvo4_records_report [--random N] [--seed S] [--only TEXT] [--worst K]\n"
    "                             [--keep DIR]\n"
    "  --random N   random figures besides the corpus (default 2000)\n"
    "  --seed S     seed of the random figures (default 1)\n"
    "  --only TEXT  only the figures whose name holds TEXT\n"
    "  --worst K    figures in the table of the worst (default 10)\n"
    "  --keep DIR   leave each figure, its fill and the peeling fill in DIR/<name>/\n";

struct Options {
  std::uint64_t random = 2000;
  std::uint64_t seed = 1;
  std::string only;
  std::uint64_t worst = 10;
  std::optional<std::filesystem::path> keep;
};

bool ReadCount(std::string_view text, std::uint64_t& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// False on an argument it does not know, or a count it cannot read.
bool ReadOptions(const std::vector<std::string_view>& arguments, Options& options) {
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    const std::string_view name = arguments[i];
    const std::string_view value = arguments[i + 1];
    if (name == "--only") {
      options.only = value;
    } else if (name == "--keep") {
      options.keep = std::filesystem::path(value);
    } else if (name == "--random" || name == "--seed" || name == "--worst") {
      std::uint64_t& target =
          name == "--random" ? options.random : (name == "--seed" ? options.seed : options.worst);
      if (!ReadCount(value, target)) return false;
    } else {
      return false;
    }
  }
  return arguments.size() % 2 == 0;
}

std::vector<CorpusFigure> Figures(const Options& options) {
  std::vector<CorpusFigure> figures = kanvo4::test::FigureCorpus();
  for (CorpusFigure& figure : kanvo4::test::RandomFigures(options.random, options.seed)) {
    figures.push_back(std::move(figure));
  }
  std::erase_if(figures, [&](const CorpusFigure& figure) {
    return figure.name.find(options.only) == std::string::npos;
  });
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  Options options;
  if (!ReadOptions(arguments, options)) {
    std::cerr << kUsage;
    return 2;
  }
  const std::vector<CorpusFigure> figures = Figures(options);
  const kanvo4::test::RecordsMeter meter(options.keep);
  std::vector<MeasuredFigure> measured;
  for (const CorpusFigure& figure : figures) {
    measured.push_back(
        {figure.name, figure.argument, meter.Measure(figure, kanvo4::test::kDefaultFillSamples)});
    if (measured.size() % 250 == 0) {
      std::cerr << measured.size() << " of " << figures.size() << " figures\n";
    }
  }
  std::cout << kanvo4::test::RecordsTable(measured, options.worst);
  return 0;
}
