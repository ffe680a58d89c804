/*
 * Runs a table of day serials and patterns through FormatDatePattern and compares the text with
 * the expected one. A separate test passes patterns that hold no date and expects an empty
 * optional back.
 */
#include "headless/cells/date_pattern.h"

#include <gtest/gtest.h>

#include <ostream>

namespace palvex::headless {
namespace {

struct PatternCase {
  const char* name;
  double serial;
  const char* pattern;
  const char* shown;
};

// 45293 is 2024-01-02; .378553... is 9:05:07.
const PatternCase kCases[] = {
    {"ShortDateDropsLeadingZeros", 45293, "yyyy/m/d", "2024/1/2"},
    {"DoubledLettersKeepThem", 45293, "yyyy/mm/dd", "2024/01/02"},
    {"TwoDigitYear", 45293, "yy/m/d", "24/1/2"},
    {"MinutesAfterAnHour", 45293 + (9 * 3600 + 5 * 60 + 7) / 86400.0, "yyyy/m/d h:mm:ss", "2024/1/2 9:05:07"},
    {"MonthAfterADay", 45626, "d.m.yyyy", "30.11.2024"},
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

class DatePattern : public testing::TestWithParam<PatternCase> {};

TEST_P(DatePattern, ShowsWhatThePatternSays) {
  const PatternCase& c = GetParam();
  // A refused pattern turns into "(none)", so a failure prints two texts to compare rather than an
  // empty optional.
  EXPECT_EQ(FormatDatePattern(c.serial, c.pattern).value_or("(none)"), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, DatePattern, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

TEST(DatePatternRefusal, NumberPatternsAreNoDatePatterns) {
  // h:mm is refused on its own, though the table above has h:mm:ss read as a time after yyyy/m/d.
  for (const char* pattern : {"0.000", "General", "G/標準", "h:mm"}) EXPECT_FALSE(FormatDatePattern(45293, pattern)) << pattern;
}

}  // namespace
}  // namespace palvex::headless
