#include "geometry/Trigonometry.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace kanvo4 {

namespace {

// An unevaluated sum hi + lo with |lo| <= ulp(hi) / 2: about 106 bits, so the
// rounding errors of every step below stay far under the final rounding.
struct DoubleDouble {
  double hi;
  double lo;
};

// Exact sum (Knuth), whatever the magnitudes of a and b.
DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bPart = s - a;
  return {s, (a - (s - bPart)) + (b - bPart)};
}

// Exact product without a fused multiply-add (Dekker): each factor is split
// into two 26-bit halves whose partial products are exact.
DoubleDouble TwoProduct(double a, double b) {
  constexpr double SPLITTER = 134217729.0;  // 2^27 + 1
  const double aBig = SPLITTER * a;
  const double aHi = aBig - (aBig - a);
  const double aLo = a - aHi;
  const double bBig = SPLITTER * b;
  const double bHi = bBig - (bBig - b);
  const double bLo = b - bHi;
  const double p = a * b;
  return {p, ((aHi * bHi - p) + aHi * bLo + aLo * bHi) + aLo * bLo};
}

DoubleDouble Add(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble s = TwoSum(x.hi, y.hi);
  return TwoSum(s.hi, s.lo + (x.lo + y.lo));
}

DoubleDouble Add(DoubleDouble x, double y) { return Add(x, DoubleDouble{y, 0.0}); }

DoubleDouble Multiply(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble p = TwoProduct(x.hi, y.hi);
  return TwoSum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

DoubleDouble Multiply(DoubleDouble x, double y) { return Multiply(x, DoubleDouble{y, 0.0}); }

DoubleDouble Negate(DoubleDouble x) { return {-x.hi, -x.lo}; }

// The Taylor series of sin and cos on |r| <= pi/4, as series in z = r^2. The
// leading coefficients, whose terms are large, are kept to 106 bits; the tail
// ones are summed in plain double, whose rounding errors are scaled down by
// the tail's small size to below 2^-80 of the result. The first omitted terms
// are below 2^-85 of it.
constexpr DoubleDouble SINE_LEAD[] = {
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},   // -1/3!
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},     // 1/5!
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},  // -1/7!
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},   // 1/9!
};
constexpr double SINE_TAIL[] = {
    -0x1.ae64567f544e4p-26,  // -1/11!
    0x1.6124613a86d09p-33,   // 1/13!
    -0x1.ae7f3e733b81fp-41,  // -1/15!
    0x1.952c77030ad4ap-49,   // 1/17!
    -0x1.2f49b46814157p-57,  // -1/19!
    0x1.71b8ef6dcf572p-66,   // 1/21!
    -0x1.761b41316381ap-75,  // -1/23!
};
constexpr DoubleDouble COSINE_LEAD[] = {
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},     // 1/4!
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},   // -1/6!
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},    // 1/8!
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},  // -1/10!
};
constexpr double COSINE_TAIL[] = {
    0x1.1eed8eff8d898p-29,   // 1/12!
    -0x1.93974a8c07c9dp-37,  // -1/14!
    0x1.ae7f3e733b81fp-45,   // 1/16!
    -0x1.6827863b97d97p-53,  // -1/18!
    0x1.e542ba4020225p-62,   // 1/20!
    -0x1.0ce396db7f853p-70,  // -1/22!
};

template <std::size_t N>
double Horner(const double (&coefficients)[N], double z) {
  double sum = 0.0;
  for (std::size_t i = N; i-- > 0;) {
    sum = coefficients[i] + z * sum;
  }
  return sum;
}

// lead[0] + lead[1] z + ... + tail[0] z^L + ..., the tail summed in double.
template <std::size_t L, std::size_t T>
DoubleDouble Series(const DoubleDouble (&lead)[L], const double (&tail)[T], DoubleDouble z) {
  DoubleDouble sum{Horner(tail, z.hi), 0.0};
  for (std::size_t i = L; i-- > 0;) {
    sum = Add(lead[i], Multiply(z, sum));
  }
  return sum;
}

// The same series to double precision only, for correction terms.
template <std::size_t L, std::size_t T>
double RoughSeries(const DoubleDouble (&lead)[L], const double (&tail)[T], double z) {
  double sum = Horner(tail, z);
  for (std::size_t i = L; i-- > 0;) {
    sum = lead[i].hi + z * sum;
  }
  return sum;
}

// sin(r) for |r| <= pi/4 (a little more is harmless): the exact value with an
// error below 2^-80 of it, rounded once.
double SineKernel(DoubleDouble r) {
  const double a = r.hi;
  const DoubleDouble z = TwoProduct(a, a);
  const DoubleDouble oddTerms = Multiply(Multiply(z, a), Series(SINE_LEAD, SINE_TAIL, z));
  // sin(a + lo) = sin(a) + lo cos(a) to within lo^2, far below an ulp.
  const double cosA = 1.0 + z.hi * (-0.5 + z.hi * RoughSeries(COSINE_LEAD, COSINE_TAIL, z.hi));
  const DoubleDouble head = TwoSum(a, oddTerms.hi);
  return head.hi + (head.lo + (oddTerms.lo + r.lo * cosA));
}

// cos(r) for |r| <= pi/4, with the same accuracy as SineKernel.
double CosineKernel(DoubleDouble r) {
  const double a = r.hi;
  const DoubleDouble z = TwoProduct(a, a);
  const DoubleDouble evenTerms = Multiply(Multiply(z, z), Series(COSINE_LEAD, COSINE_TAIL, z));
  const DoubleDouble sum = Add(Add(DoubleDouble{1.0, 0.0}, {-0.5 * z.hi, -0.5 * z.lo}), evenTerms);
  // cos(a + lo) = cos(a) - lo sin(a) to within lo^2.
  const double sinA = a + a * z.hi * RoughSeries(SINE_LEAD, SINE_TAIL, z.hi);
  return sum.hi + (sum.lo - r.lo * sinA);
}

// x = quadrant * pi/2 + r (mod 2 pi), with |r| <= pi/4 give or take 2^-30.
struct Reduced {
  int quadrant;  // 0..3
  DoubleDouble r;
};

constexpr double QUARTER_PI = 0x1.921fb54442d18p-1;
constexpr double TWO_OVER_PI = 0x1.45f306dc9c883p-1;
constexpr DoubleDouble HALF_PI = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// Below this the reduction is done with HALF_PI_PARTS; above it with the bits
// of 2/pi.
constexpr double MEDIUM_LIMIT = 0x1p20;

// pi/2 as a sum of parts of 33, 33, 33 and 53 bits (together about 2^-150
// from pi/2), so that n * part is exact for every n < 2^20.
constexpr double HALF_PI_PARTS[] = {0x1.921fb544p+0, 0x1.0b4611a6p-34, 0x1.3198a2ep-69,
                                    0x1.b839a252049c1p-104};

// Cody-Waite reduction for 0 <= x < MEDIUM_LIMIT.
Reduced ReduceMedium(double x) {
  const double n = std::floor(x * TWO_OVER_PI + 0.5);
  // x - n * HALF_PI_PARTS[0] is exact: the product is, and both terms are
  // within a factor of 2 of each other (Sterbenz).
  DoubleDouble r = TwoSum(x - n * HALF_PI_PARTS[0], -n * HALF_PI_PARTS[1]);
  r = Add(r, -n * HALF_PI_PARTS[2]);
  r = Add(r, -n * HALF_PI_PARTS[3]);
  return {static_cast<int>(n) & 3, r};
}

// The binary fraction of 2/pi, 32 bits a word, most significant first: enough
// bits for the largest double plus the window of ReduceLarge.
constexpr std::array<std::uint32_t, 38> TWO_OVER_PI_BITS = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
    0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484,
    0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B,
    0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046, 0xFC7B6BAB};

// The 32 bits of 2/pi that start `position` bits after the binary point
// (position >= -64; bits before the point are 0).
std::uint32_t TwoOverPiWord(int position) {
  const int index = (position + 64) / 32 - 2;
  const int offset = position + 64 - 32 * (index + 2);
  const auto word = [](int i) -> std::uint64_t {
    return i >= 0 && i < static_cast<int>(TWO_OVER_PI_BITS.size())
               ? TWO_OVER_PI_BITS[static_cast<std::size_t>(i)]
               : 0;
  };
  return static_cast<std::uint32_t>((((word(index) << 32) | word(index + 1)) << offset) >> 32);
}

// Payne-Hanek reduction for MEDIUM_LIMIT <= x < inf, in exact integer
// arithmetic: x = m * 2^e with a 53-bit integer m, and only the bits of 2/pi
// that make x * 2/pi neither a multiple of 4 nor negligible are used.
Reduced ReduceLarge(double x) {
  constexpr std::size_t WORDS = 8;  // the product keeps 224 fraction bits
  int exponent = 0;
  const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &exponent), 53));
  const std::uint64_t digits[] = {m & 0xFFFFFFFF, m >> 32};
  // Bits of 2/pi before `first` give multiples of 4; the window puts the
  // binary point of m * window between words WORDS - 1 and WORDS - 2.
  const int first = exponent - 53 - 32;
  std::array<std::uint32_t, WORDS> window{};  // least significant word first
  for (std::size_t i = 0; i < WORDS; ++i) {
    window[i] = TwoOverPiWord(first + 32 * static_cast<int>(WORDS - 1 - i));
  }
  std::array<std::uint32_t, WORDS + 2> product{};
  for (std::size_t j = 0; j < 2; ++j) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < WORDS; ++i) {
      const std::uint64_t t = window[i] * digits[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    product[WORDS + j] = static_cast<std::uint32_t>(carry);
  }
  int quadrant = static_cast<int>(product[WORDS - 1] & 3);
  // A fraction f >= 1/2 is taken as f - 1 of the next quadrant.
  const bool negative = (product[WORDS - 2] >> 31) != 0;
  if (negative) {
    quadrant = (quadrant + 1) & 3;
    std::uint64_t carry = 1;
    for (std::size_t i = 0; i + 1 < WORDS; ++i) {
      const std::uint64_t t = std::uint64_t{~product[i]} + carry;
      product[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
  }
  // All words are positive, so summing them from the smallest up loses
  // nothing to cancellation however small the fraction.
  DoubleDouble fraction{0.0, 0.0};
  for (std::size_t i = 0; i + 1 < WORDS; ++i) {
    fraction = Add(fraction, std::ldexp(static_cast<double>(product[i]),
                                        -32 * static_cast<int>(WORDS - 1 - i)));
  }
  const DoubleDouble r = Multiply(fraction, HALF_PI);
  return {quadrant, negative ? Negate(r) : r};
}

// Reduction of a finite x >= 0.
Reduced Reduce(double x) {
  if (x <= QUARTER_PI) {
    return {0, {x, 0.0}};
  }
  return x < MEDIUM_LIMIT ? ReduceMedium(x) : ReduceLarge(x);
}

// A fixed NaN, so that the bits of the result do not depend on the platform.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double Sine(double radians) {
  if (!std::isfinite(radians)) {
    return NOT_A_NUMBER;
  }
  const double x = std::fabs(radians);
  // sin(x) = x (1 - x^2/6) rounds to x here; this also keeps the sign of -0.
  if (x < 0x1p-26) {
    return radians;
  }
  const Reduced reduced = Reduce(x);
  double s = 0.0;
  switch (reduced.quadrant) {
    case 0:
      s = SineKernel(reduced.r);
      break;
    case 1:
      s = CosineKernel(reduced.r);
      break;
    case 2:
      s = -SineKernel(reduced.r);
      break;
    default:
      s = -CosineKernel(reduced.r);
      break;
  }
  // sin is odd: reducing |x| makes Sine(-x) == -Sine(x) exactly.
  return radians < 0.0 ? -s : s;
}

double Cosine(double radians) {
  if (!std::isfinite(radians)) {
    return NOT_A_NUMBER;
  }
  const Reduced reduced = Reduce(std::fabs(radians));
  switch (reduced.quadrant) {
    case 0:
      return CosineKernel(reduced.r);
    case 1:
      return -SineKernel(reduced.r);
    case 2:
      return -CosineKernel(reduced.r);
    default:
      return SineKernel(reduced.r);
  }
}

}  // namespace kanvo4
