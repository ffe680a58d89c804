// Where no compiler with libFuzzer is at hand, the same readers get a seeded mutation loop: the
// seeds below, changed byte by byte as a fuzzer would, a fixed number of cases, each bounded in
// time; the run as a whole in memory.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_targets.h"

namespace palvex::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int kCasesPerReader = 20000;
constexpr auto kCaseTimeLimit = std::chrono::seconds(2);
constexpr long kMemoryLimitKb = 1024 * 1024;

std::vector<std::string> Seeds(const std::string& reader) {
  std::vector<std::string> seeds;
  for (const auto& entry : fs::directory_iterator(std::string(PALVEX_SOURCE_DIR) + "/tests/fuzz/seeds/" + reader)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    seeds.push_back(text.str());
  }
  return seeds;
}

// One change of the kinds a fuzzer makes: a byte replaced, inserted or dropped, a piece repeated,
// or a piece of another seed spliced in.
std::string Mutated(std::string s, const std::vector<std::string>& seeds, std::mt19937& random) {
  auto pick = [&](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  static const std::string interesting[] = {"\"", "'", "(", ")", "!", ":", "=", "\n", "\r", std::string(1, '\0'), "\xff",
                                            "\xe3\x81", "1e308", "-", "+", "^", "&", ",", "9999999999", "#N/A", "SUM(", "IF("};
  switch (pick(6)) {
    case 0:
      if (!s.empty()) s[pick(s.size())] = static_cast<char>(pick(256));
      break;
    case 1: s.insert(pick(s.size() + 1), 1, static_cast<char>(pick(256))); break;
    case 2:
      if (!s.empty()) s.erase(pick(s.size()), 1 + pick(8));
      break;
    case 3: {
      const size_t at = pick(s.size() + 1);
      const std::string piece = s.substr(at, 1 + pick(16));
      for (size_t n = pick(64); n > 0 && s.size() < 4096; --n) s.insert(at, piece);
      break;
    }
    case 4: s.insert(pick(s.size() + 1), interesting[pick(std::size(interesting))]); break;
    default: {
      const std::string& other = seeds[pick(seeds.size())];
      const size_t from = pick(other.size() + 1);
      s.insert(pick(s.size() + 1), other.substr(from, pick(64)));
    }
  }
  return s.size() > 8192 ? s.substr(0, 8192) : s;
}

struct Reader {
  const char* name;
  void (*run)(const uint8_t*, size_t);
};

class SeededMutations : public ::testing::TestWithParam<Reader> {};

TEST_P(SeededMutations, EveryCaseEndsInTimeWithoutACrash) {
  const std::vector<std::string> seeds = Seeds(GetParam().name);
  ASSERT_FALSE(seeds.empty());
  std::mt19937 random(20261226);
  std::string input;
  for (int i = 0; i < kCasesPerReader; ++i) {
    // Mostly a mutation of the last case, now and then a fresh seed.
    if (i % 50 == 0) input = seeds[static_cast<size_t>(i / 50) % seeds.size()];
    input = Mutated(input, seeds, random);
    const auto start = std::chrono::steady_clock::now();
    GetParam().run(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ASSERT_LT(std::chrono::steady_clock::now() - start, kCaseTimeLimit) << "case " << i << ": " << input;
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss, kMemoryLimitKb);
}

INSTANTIATE_TEST_SUITE_P(Readers, SeededMutations,
                         ::testing::Values(Reader{"scenario", &ScenarioReader},
                                           Reader{"formula", &FormulaParserAndEvaluator},
                                           Reader{"number", &NumberParsing}, Reader{"nc_word", &NcWordReader}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace palvex::fuzz
