/*
 * Checks how TokenRow cuts a line into a fixed row of twenty slots. Split fills them from the
 * front with the tokens between separators, skips empty tokens and leaves the remaining slots
 * empty. As the slots are views, the line has to outlive them, so the helper here copies each one
 * into a string before its row goes away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/TokenRow.h"

namespace kanvo4 {
namespace {

// The slots are views into the line: a temporary line, gone before they are
// read, does not compile.
template <class Line>
concept SplitsLine = requires(TokenRow row, Line line) { row.Split(static_cast<Line>(line), " "); };
// With std::string the cast makes a temporary, which Split must refuse; with const std::string& it
// names an existing line.
static_assert(!SplitsLine<std::string>);
static_assert(SplitsLine<const std::string&>);

std::vector<std::string> Slots(const std::string& line, const std::string& separator = " ") {
  TokenRow row;
  row.Split(line, separator);
  std::vector<std::string> slots;
  for (std::size_t i = 0; i < TokenRow::SLOT_COUNT; ++i) slots.emplace_back(row[i]);
  return slots;
}

std::vector<std::string> Expect(std::vector<std::string> tokens) {
  // Padding with empty strings lets a case list just its leading tokens while the comparison still
  // checks that the other slots are empty.
  tokens.resize(TokenRow::SLOT_COUNT);
  return tokens;
}

struct SplitCase {
  std::string line;
  std::vector<std::string> tokens;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, FillsSlotsWithNonEmptyTokens) {
  EXPECT_EQ(Slots(GetParam().line), Expect(GetParam().tokens));
}

// The explicit length 15 carries the text past the NUL, where a plain literal would end. The other
// literals are split after \x80 because a hex escape would otherwise take the b that follows as a
// further digit.
INSTANTIATE_TEST_SUITE_P(
    SingleSpaceSeparator, SplitTable,
    ::testing::Values(SplitCase{"10 20 30 40", {"10", "20", "30", "40"}},
                      SplitCase{"  10   20 30  40  ", {"10", "20", "30", "40"}},
                      SplitCase{"10\t20 30 40 50", {"10\t20", "30", "40", "50"}}, SplitCase{"", {}},
                      SplitCase{"     ", {}}, SplitCase{"ci 1 2 3", {"ci", "1", "2", "3"}},
                      // A NUL byte is an ordinary byte: the line is not cut there.
                      SplitCase{std::string("10 20 30 40\0 50", 15),
                                {"10", "20", "30", std::string("40\0", 3), "50"}},
                      SplitCase{"a\xe3\x80\x80"
                                "b c",
                                {"a\xe3\x80\x80"
                                 "b",
                                 "c"}}));

TEST(Split, KeepsAtMostTwentyTokensAndDropsTheRest) {
  std::string line;
  for (int i = 0; i < 25; ++i) line += std::to_string(i) + " ";
  const std::vector<std::string> slots = Slots(line);
  EXPECT_EQ(slots.front(), "0");
  EXPECT_EQ(slots.back(), "19");
}

TEST(Split, EmptiesAllSlotsBeforeEachLine) {
  TokenRow row;
  row.Split("1 2 3 4 5 6", " ");
  row.Split("7 8", " ");
  EXPECT_EQ(row[0], "7");
  EXPECT_EQ(row[1], "8");
  EXPECT_EQ(row[2], "");
  EXPECT_EQ(row[5], "");
}

TEST(Split, LongerSeparatorsAndVeryLongLines) {
  // Four dashes are two separators with an empty token between them, which is skipped.
  EXPECT_EQ(Slots("a--b----c", "--"), Expect({"a", "b", "c"}));
  const std::string longToken(1 << 20, '7');
  EXPECT_EQ(Slots(longToken + "   " + longToken), Expect({longToken, longToken}));
  std::string spaces(1 << 20, ' ');
  EXPECT_EQ(Slots(spaces.append("x")), Expect({"x"}));
}

}  // namespace
}  // namespace kanvo4
