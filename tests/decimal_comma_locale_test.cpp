// The library and the headless host in a process whose C library runs under a decimal-comma
// locale, as a host application may set it: every number is read and written with its point.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "geometry/gear_formulas.h"
#include "runtime/c_locale_numbers.h"
#include "runtime/conversions.h"
#include "runtime/worksheet_functions.h"
#include "tooldb/tests/tool_forms_scenario.h"

namespace palvex::testing {
namespace {

using tooldb::testing::Played;
using tooldb::testing::ToolFormsScenario;
using Strings = std::vector<std::string>;

// scripts/install-packages.sh makes de_DE.UTF-8; the others are taken where a machine has them.
constexpr const char* kCommaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"};

// Sets the C library's whole locale to a decimal-comma one and restores the one before; the test
// fails when the machine has none, since it would prove nothing in the "C" locale.
class DecimalCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : kCommaLocales)
      if (std::setlocale(LC_ALL, name)) break;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "no decimal-comma locale could be set (bash scripts/install-packages.sh makes de_DE.UTF-8)";
    // The C library itself now reads "66.5" as 66: what the library must not follow.
    ASSERT_EQ(std::strtod("66.5", nullptr), 66.0);
  }
  void TearDown() override { std::setlocale(LC_ALL, before_.c_str()); }

  // Runs `body` once under the "C" locale, and gives back the comma locale afterwards.
  template <class Body>
  auto InTheCLocale(Body body) {
    const std::string comma = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    struct Back {
      std::string name;
      ~Back() { std::setlocale(LC_ALL, name.c_str()); }
    } back{comma};
    return body();
  }

 private:
  std::string before_;
};

// The texts printf writes in the "C" locale, the reading strtod does there, and both under the
// comma locale. 3.55894019e+29 is a text that the 32-bit std::from_chars reads one unit off.
TEST_F(DecimalCommaLocale, TheLocaleFreeHelpersReadAndWriteAsTheCLibraryDoesInTheCLocale) {
  struct Read {
    const char* text;
    double value;
    size_t used;
  };
  for (const Read& r : {Read{"66.5", 66.5, 4}, Read{"-0.25e+2xyz", -25.0, 8}, Read{"3.55894019e+29", 0x1.1f7d287d2e125p+98, 14},
                        Read{"4.9e-324", 0x0.0000000000001p-1022, 8}, Read{"0,5", 0.0, 1}, Read{"abc", 0.0, 0}}) {
    SCOPED_TRACE(r.text);
    const char* end = nullptr;
    EXPECT_EQ(c_locale::ReadNumber(r.text, &end), r.value);
    EXPECT_EQ(static_cast<size_t>(end - r.text), r.used);
  }
  EXPECT_EQ(c_locale::FixedText(137.508, 1), "137.5");
  EXPECT_EQ(c_locale::FixedText(-0.04, 1), "-0.0");
  EXPECT_EQ(c_locale::ScientificText(66.5, 14), "6.65000000000000e+01");
  EXPECT_EQ(c_locale::GeneralText(0.5), "0.5");
  EXPECT_EQ(c_locale::GeneralText(1e-5), "1e-05");
  EXPECT_EQ(c_locale::GeneralText(123456789.0), "1.23457e+08");
  EXPECT_EQ(c_locale::HexText(1.5), "0x1.8p+0");
  EXPECT_EQ(c_locale::HexText(-0.0), "-0x0p+0");
  EXPECT_EQ(c_locale::HexText(0x0.0000000000001p-1022), "0x0.0000000000001p-1022");
  EXPECT_EQ(c_locale::HexText(-HUGE_VAL), "-inf");

  // Against the C library itself in the "C" locale, over doubles of every magnitude.
  InTheCLocale([] {
    uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      double x;
      std::memcpy(&x, &state, sizeof x);
      if (!std::isfinite(x)) continue;
      SCOPED_TRACE(i);
      char printed[400];
      std::snprintf(printed, sizeof printed, "%g", x);
      ASSERT_EQ(c_locale::GeneralText(x), printed);
      std::snprintf(printed, sizeof printed, "%a", x);
      ASSERT_EQ(c_locale::HexText(x), printed);
      std::snprintf(printed, sizeof printed, "%.14e", x);
      ASSERT_EQ(c_locale::ScientificText(x, 14), printed);
      const double small = static_cast<double>(state % 7200001) / 1000 - 3600;
      std::snprintf(printed, sizeof printed, "%.1f", small);
      ASSERT_EQ(c_locale::FixedText(small, 1), printed);
      std::snprintf(printed, sizeof printed, "%.*g", static_cast<int>(state >> 59) + 1, x);
      ASSERT_EQ(c_locale::ReadNumber(printed), std::strtod(printed, nullptr));
    }
  });
}

TEST_F(DecimalCommaLocale, TheHostLanguageReadsAndWritesNumbersWithAPoint) {
  EXPECT_EQ(vb::CDbl(Value("66.5")), 66.5);
  EXPECT_EQ(vb::CDbl(Value(" -0.25E+2 ")), -25.0);
  EXPECT_EQ(vb::Val("66.5 mm"), 66.5);
  EXPECT_EQ(vb::Val(" 1 2.5"), 12.5);
  EXPECT_TRUE(vb::IsNumeric(Value("0.5")));
  EXPECT_FALSE(vb::IsNumeric(Value("0,5")));  // the host language's own syntax, not the locale's
  EXPECT_EQ(vb::ParseNumber("1.7976931348623157E308"), 1.7976931348623157e308);
  EXPECT_EQ(vb::CStr(Value(66.5)), "66.5");
  EXPECT_EQ(vb::CStr(Value(1.5e-5)), "1.5E-05");
  EXPECT_EQ(vb::Format(0.125, "0.00"), "0.13");
  EXPECT_EQ(vb::RoundDecimal(2.675, 2, vb::DecimalRounding::HalfAwayFromZero), 2.68);
  EXPECT_EQ(vb::RoundDecimal(-0.0625, 3, vb::DecimalRounding::TowardZero), -0.062);
}

// Typed input, a formula, a worksheet function of the library (from a cell and as a call), the
// driver's tolerance, a tool's nose radius as a filter and through a transfer.
TEST_F(DecimalCommaLocale, TypedInputFormulasFunctionsAndToolTransfersKeepTheirDecimals) {
  ToolFormsScenario sc;
  const Played played = sc.Play(
      "unprotect メニュー画面\nset メニュー画面!AZ1 66.5\nformula メニュー画面!AZ2 =AZ1*2+0.25\n"
      "formula メニュー画面!AZ3 =Involute(0.5)\nexpect メニュー画面!AZ1 66.4 0.2\ncall Involute 0.5\n"
      "select 歯先面取り\ncall PickEndMill\nform EndMillForm ComboBox6 0.5\n");
  ASSERT_EQ(played.code, 0) << played.report;
  EXPECT_EQ(sc.Cell("メニュー画面", "AZ1"), Value(66.5));
  EXPECT_EQ(sc.Cell("メニュー画面", "AZ2"), Value(133.25));
  const double involute = GearFormulas::Involute(0.5);
  ASSERT_GT(involute, 0.04);  // tan 0.5 - 0.5
  EXPECT_EQ(sc.Cell("メニュー画面", "AZ3"), Value(involute));
  EXPECT_NE(played.report.find("    = " + vb::NumberToText(involute) + "\n"), std::string::npos) << played.report;
  // The sample's two end mills of nose radius 0.5 are found by the filter.
  EXPECT_EQ(sc.List(tooldb::testing::kEndMillForm, "ComboBox1"), (Strings{"EM-R0.5-T1.5", "EM-R0.5-T1.2"}));

  ASSERT_EQ(sc.PlayMore("form EndMillForm ComboBox1 EM-R0.5-T1.2\nclick EndMillForm CommandButton1\n"
                        "click EndMillForm CommandButton5\n")
                .code, 0);
  EXPECT_EQ(sc.Cell("歯先面取り", "C24"), Value(0.5));
  EXPECT_EQ(sc.Cell("歯先面取り", "C25"), Value(1.2));
}

// The workbook's parts and the chart pictures, written under the comma locale, byte for byte as
// under the "C" locale (the package's own time stamps aside).
TEST_F(DecimalCommaLocale, ASavedWorkbookAndItsChartPicturesAreThoseOfTheCLocale) {
  ASSERT_EQ(std::system("unzip -v >/dev/null 2>&1"), 0) << "the test needs the unzip program";
  using Files = std::map<std::string, std::string>;
  const auto written = [] {
    ToolFormsScenario sc;
    const Played played = sc.Play(
        "unprotect メニュー画面\nset メニュー画面!AZ1 66.5\nformula メニュー画面!AZ2 =AZ1/3\n"
        "select ホブ創成図\nsave book.xlsx\ncharts pictures\n");
    EXPECT_EQ(played.code, 0) << played.report;
    const std::filesystem::path folder = std::filesystem::path(sc.DatabasePath()).parent_path();
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "pictures")) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      files[entry.path().filename().string()] = text.str();
    }
    const std::string book = (folder / "book.xlsx").string();
    FILE* list = popen(("unzip -Z1 '" + book + "'").c_str(), "r");
    std::string names;
    for (int c; list && (c = std::fgetc(list)) != EOF;) names.push_back(static_cast<char>(c));
    if (list) pclose(list);
    std::istringstream lines(names);
    for (std::string part; std::getline(lines, part);) {
      if (part == "docProps/core.xml") continue;  // the save's time
      std::string pattern;  // unzip takes "[" as the start of a wildcard
      for (char c : part) pattern += c == '[' || c == ']' ? std::string("\\") + c : std::string(1, c);
      FILE* pipe = popen(("unzip -p '" + book + "' '" + pattern + "'").c_str(), "r");
      std::string text;
      for (int c; pipe && (c = std::fgetc(pipe)) != EOF;) text.push_back(static_cast<char>(c));
      if (pipe) pclose(pipe);
      files[part] = text;
    }
    // The run's own folder (the database path typed into the menu) is no number.
    for (auto& [name, text] : files)
      for (size_t at; (at = text.find(folder.string())) != std::string::npos;) text.replace(at, folder.string().size(), "OUT");
    return files;
  };
  const Files comma = written();
  const Files plain = InTheCLocale(written);
  ASSERT_GT(plain.size(), 10u);
  EXPECT_TRUE(plain.count("xl/styles.xml"));
  ASSERT_EQ(comma.size(), plain.size());
  for (const auto& [name, text] : plain) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(comma.count(name));
    const std::string& other = comma.at(name);
    const size_t at = std::mismatch(text.begin(), text.end(), other.begin(), other.end()).first - text.begin();
    EXPECT_EQ(at, text.size()) << "the part differs from the C locale's at \"" << text.substr(at < 40 ? 0 : at - 40, 80)
                               << "\" (C) / \"" << other.substr(at < 40 ? 0 : at - 40, 80) << "\" (comma)";
    EXPECT_EQ(other.size(), text.size());
  }
}

}  // namespace
}  // namespace palvex::testing
