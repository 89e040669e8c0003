/*
 * Pins sine and cosine at angle zero to exact values.
 */
#include "engine/Trigonometry.h"

#include <gtest/gtest.h>

namespace kanvo4 {
namespace {

TEST(Trigonometry, QuarterTurnPoints) {
  EXPECT_EQ(Sine(0.0), 0.0);
  EXPECT_EQ(Cosine(0.0), 1.0);
}

}  // namespace
}  // namespace kanvo4
