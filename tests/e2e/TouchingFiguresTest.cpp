#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "support/CheckedFill.h"
#include "support/KnownFaults.h"
#include "support/TouchingFamilies.h"

namespace kanvo4 {
namespace {

struct TouchingCase {
  std::string name;
  std::string text;
};

void PrintTo(const TouchingCase& figure, std::ostream* out) { *out << figure.name; }

// Every variant of every family upright and turned by an odd angle about
// a point off its plate's corners, then the figures found failing once.
std::vector<TouchingCase> TouchingCases() {
  std::vector<TouchingCase> cases;
  for (const test::TouchingFamily& family : test::TouchingFamilies()) {
    for (std::size_t variant = 0; variant < family.variants.size(); ++variant) {
      for (const test::Placement& placement :
           {test::Placement{}, test::Placement{31.7, 1.0, {5.0, 3.0}}}) {
        cases.push_back({test::TouchingFigureName(family, variant, placement),
                         family.draw(placement, variant)});
      }
    }
  }
  for (const test::CorpusFigure& found : test::FoundTouchingFigures()) {
    cases.push_back({"found-" + found.name, found.text});
  }
  return cases;
}

std::string TestNameOf(const testing::TestParamInfo<TouchingCase>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
  }
  return name;
}

class TouchingFigures : public testing::TestWithParam<TouchingCase> {};

// A touch joins nothing: holes touching their outline or each other stay
// holes, a disc touching a ring stays apart from it, whatever the factor
// cuts the circles into and wherever a turn puts the touch on a piece.
TEST_P(TouchingFigures, FillCompletelyAndOnceAtEveryFactor) {
  const TouchingCase& figure = GetParam();
  for (const char* argument : {"", "/W2", "/W3", "/W8"}) {
    const test::CheckedFill fill = test::FillAndCheck(figure.text, argument);
    const bool clean = fill.failure.empty() && !fill.refused;
    if (test::KnownFault(figure.name, argument)) {
      EXPECT_FALSE(clean) << figure.name << " " << argument << " is filled right now: take it off "
                          << "the known faults (tests/support/KnownFaults.h)";
      if (!clean) std::cout << "known fault: " << figure.name << " " << argument << "\n";
      continue;
    }
    EXPECT_TRUE(clean) << figure.name << " " << (*argument == '\0' ? "(no argument)" : argument)
                       << ": " << (fill.refused ? "refused" : fill.failure) << "\ntemp.txt:\n"
                       << figure.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, TouchingFigures, testing::ValuesIn(TouchingCases()),
                         TestNameOf);

}  // namespace
}  // namespace kanvo4
