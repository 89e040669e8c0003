#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/FigureRecords.h"

namespace kanvo4::test {

struct MeasuredFigure {
  std::string name;
  std::string argument;
  FigureRecords records;
};

// The report in Markdown: over the figures whose peeling fill is complete
// and clean, the records the program writes and those of the peeling
// engine, and their ratio; how many figures were left out and why; and the
// `worst` figures where the program writes the most records for each of
// the peeling engine's.
std::string RecordsTable(const std::vector<MeasuredFigure>& figures, std::size_t worst);

}  // namespace kanvo4::test
