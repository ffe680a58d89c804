#include "runtime/conversions.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/runtime_error.h"

namespace palvex::vb {
namespace {

struct TextCase {
  double x;
  const char* text;
};

TEST(NumberToText, FifteenSignificantDigitsNoTrailingZeros) {
  const TextCase cases[] = {
      {0, "0"},
      {1, "1"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {-0.000012345, "-1.2345E-05"},
      {0.00001, "1E-05"},
      {1e-7, "1E-07"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.5, "1E+15"},
      {-123456.7890123456, "-123456.789012346"},
      {-1.25e-10, "-1.25E-10"},
      {3.14159265358979, "3.14159265358979"},
      {100, "100"},
      {2.675, "2.675"},
      // The ends of the doubles, and exact ties in the 16th digit (which go to the even digit).
      {5e-324, "4.94065645841247E-324"},
      {1.7976931348623157e308, "1.79769313486232E+308"},
      {9.31322574615478515625e-10, "9.31322574615479E-10"},
      {100000000000000.5, "100000000000000"},
      {100000000000001.5, "100000000000002"},
      {123456789012345.65, "123456789012346"},
      {0.1, "0.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToText(c.x), c.text) << c.x;
}

TEST(CStr, OfEachKind) {
  EXPECT_EQ(CStr(Value()), "");
  EXPECT_EQ(CStr(Value(int16_t{-7})), "-7");
  EXPECT_EQ(CStr(Value(int32_t{70000})), "70000");
  EXPECT_EQ(CStr(Value(true)), "True");
  EXPECT_EQ(CStr(Value(false)), "False");
  EXPECT_EQ(CStr(Value("あり")), "あり");
  EXPECT_EQ(CStr(Value::Date(DateSerial(2026, 12, 21))), "2026/12/21");
  EXPECT_EQ(CStr(Value::Date(DateSerial(2026, 1, 2) + TimeSerial(9, 5, 7))), "2026/01/02 9:05:07");
  EXPECT_THROW(CStr(Value::Error(2015)), RuntimeError);
  EXPECT_THROW(CStr(Value::Null()), RuntimeError);
  EXPECT_THROW(CStr(Value(ValueArray::OneD(0, 1))), RuntimeError);
}

struct ParseCase {
  const char* text;
  bool numeric;
  double value;
};

TEST(ParseNumber, WhatCountsAsNumeric) {
  const ParseCase cases[] = {
      {"12", true, 12},      {" 12 ", true, 12},    {"-3.5", true, -3.5}, {"+.5", true, 0.5},
      {"1e3", true, 1000},   {"1D2", true, 100},    {"5.", true, 5},      {"0100", true, 100},
      {"", false, 0},        {"  ", false, 0},      {"abc", false, 0},    {"1.2.3", false, 0},
      {"12a", false, 0},     {"-", false, 0},       {"1e", false, 0},     {"True", false, 0},
  };
  for (const auto& c : cases) {
    auto r = ParseNumber(c.text);
    EXPECT_EQ(r.has_value(), c.numeric) << c.text;
    if (c.numeric && r) {
      EXPECT_DOUBLE_EQ(*r, c.value) << c.text;
    }
  }
}

TEST(CDbl, ConvertsOrRaisesTypeMismatch) {
  EXPECT_EQ(CDbl(Value()), 0.0);
  EXPECT_EQ(CDbl(Value(" 2.5 ")), 2.5);
  EXPECT_EQ(CDbl(Value(true)), -1.0);
  try {
    CDbl(Value("x"));
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 13);
  }
}

TEST(IntegerConversions, HalfToEvenAndOverflow) {
  EXPECT_EQ(CInt(Value(6.5)), 6);
  EXPECT_EQ(CInt(Value(7.5)), 8);
  EXPECT_EQ(CInt(Value(-0.5)), 0);
  EXPECT_EQ(CInt(Value(800.5)), 800);
  EXPECT_EQ(CInt(Value("32767")), 32767);
  try {
    CInt(Value(32767.5));
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
  EXPECT_EQ(CLng(Value(2147483647.0)), 2147483647);
  EXPECT_THROW(CLng(Value(2147483648.0)), RuntimeError);
}

TEST(IsNumericAndVal, HostRules) {
  EXPECT_TRUE(IsNumeric(Value()));
  EXPECT_TRUE(IsNumeric(Value(" 1.5")));
  EXPECT_TRUE(IsNumeric(Value(true)));
  EXPECT_FALSE(IsNumeric(Value("1,5x")));
  EXPECT_FALSE(IsNumeric(Value::Error(2015)));
  EXPECT_EQ(Val("12.5mm"), 12.5);
  EXPECT_EQ(Val("-3"), -3);
  EXPECT_EQ(Val("X100"), 0);
  EXPECT_EQ(Val(""), 0);
  EXPECT_EQ(Val("1.2.3"), 1.2);
  // A prefix beyond the largest double is an overflow, never an infinity.
  try {
    Val(std::string(400, '9') + "mm");
    ADD_FAILURE() << "an infinity came out of Val";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 6);
  }
}

struct FormatCase {
  double x;
  const char* pattern;
  const char* text;
};

TEST(Format, FixedDecimalsRoundHalfAwayFromZero) {
  const FormatCase cases[] = {
      {0, "0.000", "0.000"},       {1.5, "0", "2"},           {2.5, "0", "3"},
      {-2.5, "0", "-3"},           {2.675, "0.00", "2.68"},   {1.0005, "0.000", "1.001"},
      {-0.5, "0.0", "-0.5"},       {0.04, "0.0", "0.0"},      {-0.04, "0.0", "0.0"},
      {123.4567, "0.0000", "123.4567"}, {99.9996, "0.000", "100.000"}, {0.1234, "0.000", "0.123"},
      {12345678.9, "0.0", "12345678.9"}, {0.0005, "0.000", "0.001"}, {1e-9, "0.000", "0.000"},
      {-99.95, "0.0", "-100.0"},   {0.00005, "0.0000", "0.0001"}, {0.000025, "0.0000", "0.0000"},
      {100000000000000.5, "0", "100000000000000"}, {5e-324, "0.0", "0.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.x, c.pattern), c.text) << c.x << " " << c.pattern;
  // No pattern gives the general form; a pattern of another kind is not taken for a fixed one.
  EXPECT_EQ(Format(2.5, ""), "2.5");
  for (const char* pattern : {"0%", "#,##0", "0.0E+00", "yyyy/m/d", "0.0#"})
    EXPECT_THROW(Format(0.5, pattern), RuntimeError) << pattern;
}

TEST(Dates, SerialsWeekdaysAndTexts) {
  EXPECT_EQ(DateSerial(1899, 12, 30), 0);
  EXPECT_EQ(DateSerial(1900, 1, 1), 2);
  EXPECT_EQ(DateSerial(2026, 13, 1), DateSerial(2027, 1, 1));
  EXPECT_EQ(Weekday(DateSerial(2026, 12, 21)), 2);  // a Monday
  EXPECT_EQ(CDate(Value("2026/12/21")), DateSerial(2026, 12, 21));
  EXPECT_EQ(CDate(Value("2026/12/21 17:08:53")), DateSerial(2026, 12, 21) + TimeSerial(17, 8, 53));
  EXPECT_THROW(CDate(Value("2026/02/30")), RuntimeError);
  EXPECT_THROW(CDate(Value("tomorrow")), RuntimeError);
  // A date followed by anything that is no time of day is no date.
  for (const char* text : {"2026/12/21x", "2026/12/21 17:08 and more", "2026/12/21 17:08:53x", "2026/12/21 -1:00:00",
                           "2026/12/21 17:-5", "2026/12/21 17"})
    EXPECT_THROW(CDate(Value(text)), RuntimeError) << text;
  EXPECT_EQ(CDate(Value(" 2026/12/21 17:08 ")), DateSerial(2026, 12, 21) + TimeSerial(17, 8, 0));
  EXPECT_EQ(Chr(169), "©");
  EXPECT_EQ(RGB(166, 166, 166), 10921638);
}

}  // namespace
}  // namespace palvex::vb
