#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "support/CheckedFill.h"
#include "support/KnownFaults.h"
#include "support/CorpusRandom.h"
#include "support/Files.h"
#include "support/SoundnessFigure.h"
#include "support/TouchingFamilies.h"

namespace kanvo4 {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The fixed soundness list: the soundness fuzzer's seeds, byte strings made
// from them and at random, decoded as the fuzzer decodes them, and touching
// figures placed at random, all from fixed seeds. Each slice is a test of
// its own, so that the slices share the machine's cores; together they are
// the same figures in the same order on every run.
enum class Part { kSeeds, kBytes, kTouching };

struct ListSlice {
  Part part;
  int index;
};

constexpr int kByteSlices = 10;
constexpr int kStringsPerSlice = 400;
constexpr int kTouchingSlices = 4;
constexpr int kTouchingPerSlice = 90;

std::vector<ListSlice> ListSlices() {
  std::vector<ListSlice> slices{{Part::kSeeds, 0}};
  for (int i = 0; i < kByteSlices; ++i) slices.push_back({Part::kBytes, i});
  for (int i = 0; i < kTouchingSlices; ++i) slices.push_back({Part::kTouching, i});
  return slices;
}

std::string NameOf(const ListSlice& slice) {
  switch (slice.part) {
    case Part::kSeeds:
      return "Seeds";
    case Part::kBytes:
      return "Bytes" + std::to_string(slice.index);
    default:
      return "Touching" + std::to_string(slice.index);
  }
}

void PrintTo(const ListSlice& slice, std::ostream* out) { *out << NameOf(slice); }

std::string SliceName(const testing::TestParamInfo<ListSlice>& info) { return NameOf(info.param); }

struct ListFigure {
  std::string name;
  std::string text;
  std::string argument;
};

std::string Hex(const Bytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint8_t byte : bytes) {
    hex += kDigits[byte >> 4U];
    hex += kDigits[byte & 15U];
  }
  return hex;
}

ListFigure Decoded(std::string name, const Bytes& bytes) {
  const test::SoundnessFigure figure = test::DecodeSoundnessFigure(bytes);
  return {std::move(name) + " (bytes " + Hex(bytes) + ")", figure.text, figure.argument};
}

// The seed files by name.
std::vector<std::pair<std::string, Bytes>> Seeds() {
  std::vector<std::pair<std::string, Bytes>> seeds;
  for (const std::string& name : test::FileNames(KANVO4_SOUNDNESS_SEEDS)) {
    const std::string bytes = test::ReadBytes(std::filesystem::path(KANVO4_SOUNDNESS_SEEDS) / name);
    seeds.emplace_back(name, Bytes(bytes.begin(), bytes.end()));
  }
  return seeds;
}

// Like a fuzzer's first steps: one to four bytes of a seed replaced, put
// in or taken out.
Bytes Mutated(Bytes bytes, test::CorpusRandom& random) {
  const std::uint64_t edits = 1 + random.Below(4);
  for (std::uint64_t e = 0; e < edits; ++e) {
    const std::size_t at = random.Below(bytes.size() + 1);
    const auto byte = static_cast<std::uint8_t>(random.Below(256));
    const auto where = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    switch (random.Below(3)) {
      case 0:
        if (at < bytes.size()) bytes[at] = byte;
        break;
      case 1:
        bytes.insert(where, byte);
        break;
      default:
        if (at < bytes.size()) bytes.erase(where);
        break;
    }
  }
  return bytes;
}

// Byte strings: every other one of 1 to 64 random bytes, the others a
// seed changed here and there.
std::vector<ListFigure> ByteFigures(int slice) {
  std::vector<Bytes> seeds;
  for (auto& seed : Seeds()) seeds.push_back(std::move(seed.second));
  test::CorpusRandom random(0x5EED0000U + static_cast<std::uint64_t>(slice));
  std::vector<ListFigure> figures;
  for (int i = 0; i < kStringsPerSlice; ++i) {
    Bytes bytes;
    if (i % 2 == 0 || seeds.empty()) {
      bytes.resize(1 + random.Below(64));
      for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random.Below(256));
    } else {
      bytes = Mutated(seeds[random.Below(seeds.size())], random);
    }
    figures.push_back(Decoded("bytes " + std::to_string(slice) + "/" + std::to_string(i), bytes));
  }
  return figures;
}

// Families, variants, turns, scales and the point turned about at random,
// the factor running through none and "/W1" to "/W8".
std::vector<ListFigure> PlacedTouchingFigures(int slice) {
  const std::vector<test::TouchingFamily>& families = test::TouchingFamilies();
  test::CorpusRandom random(0x70C40000U + static_cast<std::uint64_t>(slice));
  std::vector<ListFigure> figures;
  for (int i = 0; i < kTouchingPerSlice; ++i) {
    const test::TouchingFamily& family = families[random.Below(families.size())];
    const std::size_t variant = random.Below(family.variants.size());
    test::Placement placement;
    placement.degrees = random.Uniform(0.0, 360.0);
    placement.scale = random.Below(2) == 0 ? random.Uniform(0.1, 1.0) : random.Uniform(1.0, 20.0);
    placement.about = {random.Uniform(-20.0, 40.0), random.Uniform(-20.0, 40.0)};
    const int factor = i % 9;
    figures.push_back({"touching " + std::to_string(slice) + "/" + std::to_string(i) + " " +
                           test::TouchingFigureName(family, variant, placement),
                       family.draw(placement, variant),
                       factor == 0 ? std::string() : "/W" + std::to_string(factor)});
  }
  return figures;
}

std::vector<ListFigure> SliceFigures(const ListSlice& slice) {
  switch (slice.part) {
    case Part::kSeeds: {
      std::vector<ListFigure> figures;
      for (const auto& [name, bytes] : Seeds()) figures.push_back(Decoded("seed " + name, bytes));
      return figures;
    }
    case Part::kBytes:
      return ByteFigures(slice.index);
    default:
      return PlacedTouchingFigures(slice.index);
  }
}

class SoundnessList : public testing::TestWithParam<ListSlice> {};

// Each figure filled by the program and judged by the fill checker on as
// many samples as the soundness fuzzer takes; a figure refused for its
// size is no failure. Run it alone with --gtest_filter='*SoundnessList*'.
TEST_P(SoundnessList, FillsAreCompleteAndOnce) {
  for (const ListFigure& figure : SliceFigures(GetParam())) {
    const test::CheckedFill fill =
        test::FillAndCheck(figure.text, figure.argument, test::kSoundnessSamples);
    if (test::KnownFault(figure.name, figure.argument)) {
      EXPECT_FALSE(fill.failure.empty())
          << figure.name << " " << figure.argument << " is filled right now: take it off the "
          << "known faults (tests/support/KnownFaults.h)";
      if (!fill.failure.empty()) std::cout << "known fault: " << figure.name << "\n";
      continue;
    }
    EXPECT_TRUE(fill.failure.empty())
        << figure.name << " " << (figure.argument.empty() ? "(no argument)" : figure.argument)
        << ": " << fill.failure << "\ntemp.txt:\n"
        << figure.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixed, SoundnessList, testing::ValuesIn(ListSlices()), SliceName);

// Figures found failing once whose numbers the grid cannot hold are seeds
// written out; each decodes to the figure and argument it was found with.
TEST(SoundnessSeeds, FiguresAsWrittenDecodeToTheFoundFigures) {
  const std::vector<test::CorpusFigure> found = test::FoundTouchingFigures();
  for (const std::string name :
       {"round-hole-tangent-to-a-side-drawn-longer-with-a-leader-and-a-diagonal",
        "ellipse-in-squares-touching-at-a-corner-with-a-side-drawn-again"}) {
    const auto figure = std::find_if(found.begin(), found.end(),
                                     [&](const test::CorpusFigure& f) { return f.name == name; });
    ASSERT_NE(figure, found.end()) << name;
    const std::string seedName =
        name + (figure->argument.empty() ? "" : "-" + figure->argument.substr(1));
    const std::string bytes =
        test::ReadBytes(std::filesystem::path(KANVO4_SOUNDNESS_SEEDS) / seedName);
    ASSERT_FALSE(bytes.empty()) << seedName;
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), test::kFigureAsWritten) << seedName;
    const test::SoundnessFigure decoded =
        test::DecodeSoundnessFigure(Bytes(bytes.begin(), bytes.end()));
    EXPECT_EQ(decoded.text, figure->text) << seedName;
    EXPECT_EQ(decoded.argument, figure->argument) << seedName;
  }
}

// A seed changed by the fuzzer stays a figure of plain numbers: lines of
// other tokens, or numbers of exponents or of eight digits before the
// point, are left out, and the rest are written alike.
TEST(SoundnessSeeds, FigureAsWrittenKeepsLinesOfPlainDecimalsOnly) {
  const std::string written =
      "0 0 1 0\r\nci 1 2 3\nci 1 2\r\n1e300 0 1 1\r\n0  0 2  -2.5\r\n"
      "ci 0 0 1 0 90 1.0 0\r\n12345678 0 0 0\n-.5 .5 5. 0\r\n0 0 1 \r5\r\nx 0 1 2\n";
  Bytes bytes{test::kFigureAsWritten, 0x13};
  bytes.insert(bytes.end(), written.begin(), written.end());
  const test::SoundnessFigure figure = test::DecodeSoundnessFigure(bytes);
  EXPECT_EQ(figure.argument, "/W3");
  EXPECT_EQ(figure.text,
            "0 0 1 0\r\nci 1 2 3\r\n0 0 2 -2.5\r\nci 0 0 1 0 90 1.0 0\r\n-.5 .5 5. 0\r\n");
  EXPECT_EQ(test::DecodeSoundnessFigure(Bytes{test::kFigureAsWritten}).text, "");
}

}  // namespace
}  // namespace kanvo4
