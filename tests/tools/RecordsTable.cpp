/*
 * Turns measured figures into a Markdown report: a table of totals, a sentence on the figures left
 * out, and a table of the worst ones. The list is first cut down to figures with a Clean verdict;
 * totals and ranking work on that cut list, while the left-out counts go over the full one. Both
 * tables build their rows with the same helper, so ratios are computed and rounded alike.
 */
#include "tools/RecordsTable.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace kanvo4::test {

namespace {

// Product records per peeling record; a figure both leave empty counts as
// even.
double Ratio(std::size_t product, std::size_t peeling) {
  // Keeps 0/0 from giving NaN, which would also break the ordering in Worse. So 0 against 0 is 1,
  // and 5 against 0 is infinity.
  if (peeling == 0) return product == 0 ? 1.0 : std::numeric_limits<double>::infinity();
  return static_cast<double>(product) / static_cast<double>(peeling);
}

std::string RatioText(double ratio) {
  if (ratio == std::numeric_limits<double>::infinity()) return "inf";
  char buffer[32];
  // Writes no terminating null, so the string is built up to result.ptr. The largest ratio has 20
  // digits before the point, 24 characters in all, which fits the buffer.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, ratio, std::chars_format::fixed, 3);
  return std::string(buffer, result.ptr);
}

std::string Row(const std::string& first, std::size_t product, std::size_t peeling) {
  return "| " + first + " | " + std::to_string(product) + " | " + std::to_string(peeling) + " | " +
         RatioText(Ratio(product, peeling)) + " |\n";
}

std::vector<MeasuredFigure> Compared(const std::vector<MeasuredFigure>& figures) {
  std::vector<MeasuredFigure> compared;
  for (const MeasuredFigure& figure : figures) {
    if (figure.records.verdict == PeelingVerdict::Clean) compared.push_back(figure);
  }
  return compared;
}

// The ratio is that of the sums, not the mean of the ratios: 10 to 5 and 1 to 1 give 11/6, or
// 1.833. An empty list gives 1.000.
std::string Totals(const std::vector<MeasuredFigure>& compared) {
  std::size_t product = 0;
  std::size_t peeling = 0;
  for (const MeasuredFigure& figure : compared) {
    product += figure.records.product;
    peeling += figure.records.peeling;
  }
  return "| Figures compared (peeling clean) | Product records | Peeling records | Ratio |\n"
         "|--:|--:|--:|--:|\n" +
         Row(std::to_string(compared.size()), product, peeling);
}

std::string LeftOut(const std::vector<MeasuredFigure>& figures) {
  const auto count = [&](PeelingVerdict verdict) {
    return std::to_string(std::count_if(figures.begin(), figures.end(), [&](const auto& figure) {
      return figure.records.verdict == verdict;
    }));
  };
  return "Of " + std::to_string(figures.size()) +
         " figures, left out: " + count(PeelingVerdict::Ellipses) + " with ellipses, " +
         count(PeelingVerdict::OverBudget) + " over the peeling engine's budget, " +
         count(PeelingVerdict::NotClean) + " whose peeling fill is not complete and clean, " +
         count(PeelingVerdict::Unread) + " not read.\n";
}

// The highest ratio first, then the most records more, then by name.
bool Worse(const MeasuredFigure& a, const MeasuredFigure& b) {
  const auto key = [](const MeasuredFigure& f) {
    const FigureRecords& r = f.records;
    // Converted before subtracting, since 3 - 5 in std::size_t would wrap to a huge number.
    const double extra = static_cast<double>(r.product) - static_cast<double>(r.peeling);
    // Negated so that ascending order puts the largest first. Infinite ratios lead, and among them
    // the difference decides: 9 to 0 comes before 2 to 0.
    return std::make_tuple(-Ratio(r.product, r.peeling), -extra, f.name);
  };
  return key(a) < key(b);
}

std::string WorstTable(std::vector<MeasuredFigure> compared, std::size_t worst) {
  // Keeps the sort's middle iterator and the loop within the list when fewer than `worst` figures
  // were compared.
  const std::size_t shown = std::min(worst, compared.size());
  std::partial_sort(compared.begin(), compared.begin() + static_cast<std::ptrdiff_t>(shown),
                    compared.end(), Worse);
  std::string table = "| Figure | Product records | Peeling records | Ratio |\n|---|--:|--:|--:|\n";
  for (std::size_t i = 0; i < shown; ++i) {
    const MeasuredFigure& figure = compared[i];
    const std::string name =
        figure.argument.empty() ? figure.name : figure.name + " `" + figure.argument + "`";
    table += Row(name, figure.records.product, figure.records.peeling);
  }
  return table;
}

}  // namespace

std::string RecordsTable(const std::vector<MeasuredFigure>& figures, std::size_t worst) {
  const std::vector<MeasuredFigure> compared = Compared(figures);
  return Totals(compared) + "\n" + LeftOut(figures) + "\n" + WorstTable(compared, worst);
}

}  // namespace kanvo4::test
