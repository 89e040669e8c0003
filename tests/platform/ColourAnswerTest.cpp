/*
 * Feeds typed answers to ReadColourAnswer and checks whether each is taken as a colour, a custom
 * colour number, a cancellation or something unreadable. The value that belongs to the kind is
 * compared only for the kind that carries one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/console/ColourAnswer.h"

namespace kanvo4 {
namespace {

using Kind = ColourAnswer::Kind;

struct AnswerCase {
  std::string text;
  Kind kind;
  // Packed as red + 256 * green + 65536 * blue, so "1, 2 ,3" gives 1 + 512 + 196608 = 197121. Rows
  // of another kind hold an unchecked 0.
  std::int32_t colour;
  int customNumber;
};

class ColourAnswerTable : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ColourAnswerTable, Reads) {
  const ColourAnswer answer = ReadColourAnswer(GetParam().text);
  EXPECT_EQ(answer.kind, GetParam().kind) << '"' << GetParam().text << '"';
  if (GetParam().kind == Kind::Colour) {
    EXPECT_EQ(answer.colour, GetParam().colour);
  }
  if (GetParam().kind == Kind::CustomColour) {
    EXPECT_EQ(answer.customNumber, GetParam().customNumber);
  }
}

// The rows mark the borders between the forms: six hex digits are a colour even without '#', while
// a lone number is a custom colour from 1 to 16. Signs and parts above 255 are refused, and "q"
// cancels but "quit" does not.
INSTANTIATE_TEST_SUITE_P(
    Forms, ColourAnswerTable,
    ::testing::Values(
        // Red in the lowest byte of the packed value.
        AnswerCase{"#FF0000", Kind::Colour, 255, 0}, AnswerCase{"00ff00", Kind::Colour, 65280, 0},
        AnswerCase{"#0000Ff\r", Kind::Colour, 16711680, 0},
        AnswerCase{"123456", Kind::Colour, 0x563412, 0},
        AnswerCase{"10 20 30", Kind::Colour, 10 + 20 * 256 + 30 * 65536, 0},
        AnswerCase{"255,0,0", Kind::Colour, 255, 0},
        AnswerCase{" 1, 2 ,3 ", Kind::Colour, 1 + 2 * 256 + 3 * 65536, 0},
        AnswerCase{"1", Kind::CustomColour, 0, 1}, AnswerCase{"16", Kind::CustomColour, 0, 16},
        AnswerCase{"", Kind::Cancel, 0, 0}, AnswerCase{"  ", Kind::Cancel, 0, 0},
        AnswerCase{"q", Kind::Cancel, 0, 0}, AnswerCase{"0", Kind::Unreadable, 0, 0},
        AnswerCase{"17", Kind::Unreadable, 0, 0}, AnswerCase{"256 0 0", Kind::Unreadable, 0, 0},
        AnswerCase{"1 2", Kind::Unreadable, 0, 0}, AnswerCase{"1 2 3 4", Kind::Unreadable, 0, 0},
        AnswerCase{"-1 0 0", Kind::Unreadable, 0, 0}, AnswerCase{"+1 0 0", Kind::Unreadable, 0, 0},
        AnswerCase{"#GG0000", Kind::Unreadable, 0, 0}, AnswerCase{"#FFF", Kind::Unreadable, 0, 0},
        AnswerCase{"red", Kind::Unreadable, 0, 0}, AnswerCase{"quit", Kind::Unreadable, 0, 0}));

}  // namespace
}  // namespace kanvo4
