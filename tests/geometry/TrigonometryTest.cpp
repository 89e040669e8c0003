#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "geometry/Trigonometry.h"

namespace kanvo4 {
namespace {

// One degree in radians as arcs are converted; not pi/180 to the last bit,
// so quarter turns land about 4.5e-11 away from multiples of pi/2.
constexpr double kDegree = 0.017453292519444445;

// Expected values are the correctly rounded results (computed in multiple
// precision, and equal to what the C library on Linux prints unless noted).
struct Case {
  double radians;
  double sine;
  double cosine;
};

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

void ExpectExactly(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Bits(Sine(c.radians)), Bits(c.sine))
        << std::hexfloat << "Sine(" << c.radians << ") = " << Sine(c.radians) << ", expected "
        << c.sine;
    EXPECT_EQ(Bits(Cosine(c.radians)), Bits(c.cosine))
        << std::hexfloat << "Cosine(" << c.radians << ") = " << Cosine(c.radians) << ", expected "
        << c.cosine;
  }
}

TEST(Trigonometry, QuarterTurnsGiveTheExactBits) {
  // The small values carry the 4.5e-11 offset per quarter turn: a runtime
  // library that truncates there gets these wrong in the last bits.
  ExpectExactly({
      {-4 * 90 * kDegree, 0x1.8aea234c4c663p-33, 1.0},
      {-3 * 90 * kDegree, 1.0, -0x1.282f9a79394cap-33},
      {-2 * 90 * kDegree, -0x1.8aea234c4c663p-34, -1.0},
      {-1 * 90 * kDegree, -1.0, 0x1.8aea234c4c663p-35},
      {0 * 90 * kDegree, 0.0, 1.0},
      {1 * 90 * kDegree, 1.0, 0x1.8aea234c4c663p-35},
      {2 * 90 * kDegree, 0x1.8aea234c4c663p-34, -1.0},
      {3 * 90 * kDegree, -1.0, -0x1.282f9a79394cap-33},
      {4 * 90 * kDegree, -0x1.8aea234c4c663p-33, 1.0},
  });
}

TEST(Trigonometry, OtherAnglesGiveTheExactBits) {
  ExpectExactly({
      {30 * kDegree, 0x1.ffffffffc6ffcp-2, 0x1.bb67ae85953f1p-1},
      {45 * kDegree, 0x1.6a09e667d0d4ep-1, 0x1.6a09e66816a4bp-1},
      {60 * kDegree, 0x1.bb67ae8563e1dp-1, 0x1.0000000039004p-1},
      {135 * kDegree, 0x1.6a09e6685c748p-1, -0x1.6a09e6678b051p-1},
      {225 * kDegree, -0x1.6a09e66745355p-1, -0x1.6a09e668a2444p-1},
      {359.999 * kDegree, -0x1.24d2178611cc1p-16, 0x1.fffffffeb1101p-1},
      {0.5, 0x1.eaee8744b05f0p-2, 0x1.c1528065b7d50p-1},
      {1.0, 0x1.aed548f090ceep-1, 0x1.14a280fb5068cp-1},
      {2.0, 0x1.d18f6ead1b446p-1, -0x1.aa22657537205p-2},
      // Either side of pi/4, where reduction starts.
      {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1},
      {0x1.921fb54442d19p-1, 0x1.6a09e667f3bcdp-1, 0x1.6a09e667f3bccp-1},
      // The doubles nearest pi/2, pi and 2 pi: the results are the gaps.
      {0x1.921fb54442d18p+0, 1.0, 0x1.1a62633145c07p-54},
      {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, -1.0},
      {0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52, 1.0},
      // 29 pi/2 to within 6.2e-19: needs about 120 bits of pi/2.
      {0x1.6c6cbc45dc8dep+5, 1.0, -0x1.6d61b58c99c43p-61},
      {10.0, -0x1.1689ef5f34f52p-1, -0x1.ad9ac890c6b1fp-1},
      {100.0, -0x1.03425b78c4db8p-1, 0x1.b981dbf665fdfp-1},
      {12345.678, -0x1.687d5890974a5p-1, 0x1.6b94c3bbe24b8p-1},
      // Either side of 2^20, where the reduction changes method.
      {1048575.75, 0x1.633156c9d2a04p-4, 0x1.fe12400c920a8p-1},
      {1048576.25, 0x1.1b814c57bf102p-1, 0x1.aa57f6e3d35b2p-1},
      // Tiny arguments: sin x rounds to x, cos x to 1.
      {1e-9, 1e-9, 1.0},
      {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min(), 1.0},
  });
}

TEST(Trigonometry, HugeArgumentsAreReducedWithEnoughBitsOf2OverPi) {
  // Spread over the exponent range so that every part of the table of 2/pi
  // decides some result.
  ExpectExactly({
      {1e22, -0x1.b453ab76bf397p-1, 0x1.0be2cef01c8f4p-1},  // -0.8522008497671888
      {1e50, -0x1.ec083ac81db28p-2, 0x1.c105714551003p-1},
      {1e80, 0x1.de4a0ab97930fp-1, -0x1.6d6c2e70bbc6fp-2},
      {1e110, -0x1.f516738e112c1p-1, -0x1.a492c087e02c2p-3},
      {1e140, -0x1.3cdead07a77c4p-1, -0x1.922a80aa0df4ap-1},
      {1e170, 0x1.a72a64893a9f8p-1, 0x1.203a25203a90ap-1},
      {1e200, -0x1.49b644938c64cp-1, 0x1.87b4df51f679ep-1},
      {1e230, 0x1.058f8e7780b1bp-1, -0x1.b825cd365e6c2p-1},
      {1e260, 0x1.aa44d81e490d7p-1, -0x1.1b9e0b25f4b0ep-1},
      {1e290, 0x1.fa978537d985ep-1, 0x1.28e1b5a44658ap-3},
      {std::numeric_limits<double>::max(), 0x1.452fc98b34e97p-8, -0x1.fffe62ecfab75p-1},
      // The double nearest to a multiple of pi/2 of all (4.7e-19 away); the
      // Linux C library's cosine is 8 ulps off here.
      {0x1.6ac5b262ca1ffp+849, 1.0, -0x1.14ae72e6ba22fp-61},
  });
}

TEST(Trigonometry, SpecialValues) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Bits(Sine(0.0)), Bits(0.0));
  EXPECT_EQ(Bits(Sine(-0.0)), Bits(-0.0));
  EXPECT_EQ(Cosine(0.0), 1.0);
  EXPECT_EQ(Cosine(-0.0), 1.0);
  for (const double x : {kNaN, -kNaN, kInf, -kInf}) {
    EXPECT_TRUE(std::isnan(Sine(x))) << x;
    EXPECT_TRUE(std::isnan(Cosine(x))) << x;
  }
}

TEST(Trigonometry, SineIsOddAndCosineEven) {
  // Every reduction range, at arguments with all mantissa bits in use.
  for (int exponent = -30; exponent <= 1023; exponent += 7) {
    for (const double mantissa : {1.0, 1.2345678901234567, 1.9999999999999998}) {
      const double x = std::ldexp(mantissa, exponent);
      EXPECT_EQ(Bits(Sine(-x)), Bits(-Sine(x))) << std::hexfloat << x;
      EXPECT_EQ(Bits(Cosine(-x)), Bits(Cosine(x))) << std::hexfloat << x;
    }
  }
}

}  // namespace
}  // namespace kanvo4
