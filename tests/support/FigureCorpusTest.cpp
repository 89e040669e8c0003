#include "support/FigureCorpus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace kanvo4::test {
namespace {

// FNV-1a over every name, argument and text: the same corpus from every
// compiler and standard library (gcc and clang order function arguments
// differently, for one).
std::uint64_t Fingerprint(const std::vector<CorpusFigure>& figures) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const CorpusFigure& figure : figures) {
    for (const std::string* part : {&figure.name, &figure.argument, &figure.text}) {
      for (const char c : *part) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
      }
      hash = (hash ^ 0xffU) * 0x100000001b3ULL;
    }
  }
  return hash;
}

TEST(FigureCorpus, IsTheSameEverywhereWithUniqueNames) {
  const std::vector<CorpusFigure> figures = FigureCorpus();
  std::set<std::string> names;
  for (const CorpusFigure& figure : figures) {
    EXPECT_TRUE(names.insert(figure.name).second) << figure.name;
    EXPECT_FALSE(figure.text.empty()) << figure.name;
  }
  EXPECT_EQ(Fingerprint(figures), 0x52184af2ecd62befULL);
}

}  // namespace
}  // namespace kanvo4::test
