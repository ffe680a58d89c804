#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/value.h"

// The host language's conversions of host values, as it does them.
namespace palvex::vb {

// Number to text: at most 15 significant digits, no trailing zeros, exponent form
// ("1.5E+15", "1E-05") for magnitudes from 1E+15 and below 0.0001.
std::string NumberToText(double x);

// CStr: Empty "", numbers as NumberToText, Boolean "True"/"False", Date as short date and time,
// String itself; Null, Error, Object and Array raise a type mismatch.
std::string CStr(const Value& v);

// Text to number as the host reads it: blanks around, sign, digits, one ".", exponent E or D.
// Returns nothing when the text is not numeric.
std::optional<double> ParseNumber(const std::string& text);

// CDbl: Empty 0, numbers, Boolean -1/0, numeric text; anything else error 13.
double CDbl(const Value& v);
int16_t CInt(const Value& v);
int32_t CLng(const Value& v);
// CBool: Boolean, numbers (0 is False), text "True"/"False" in any case or numeric text.
bool CBool(const Value& v);

// IsNumeric: numbers, Empty, Boolean and numeric text.
bool IsNumeric(const Value& v);

// Val: the numeric prefix of a text (blanks skipped, sign, digits, one "."); none gives 0.
double Val(const std::string& text);

// Format with a fixed pattern "0", "0.0", "0.00", ...: the decimal value rounded half away
// from zero, at least one digit before the point, a leading "-", no grouping. An empty pattern
// gives NumberToText; any other pattern raises error 5.
std::string Format(double x, const std::string& pattern);

// Dates: serial days since 30 Dec 1899.
double DateSerial(int year, int month, int day);
double TimeSerial(int hour, int minute, int second);
void SplitDate(double serial, int& year, int& month, int& day, int& hour, int& minute, int& second);
// CDate of "y/m/d" and "y/m/d h:mm:ss" texts; error 13 otherwise.
double CDate(const Value& v);
// The same reading of a text, without an error when it is no date.
std::optional<double> DateFromText(const std::string& text);
std::string DateToText(double serial);
// Weekday with Sunday = 1.
int Weekday(double serial);
// The host's Now: local time to the whole second.
double Now();

// RGB(r, g, b) = r + 256 g + 65536 b.
inline int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Text of one Unicode code point (Chr for codes above 127 gives the Latin-1 character).
std::string Chr(int code);

}  // namespace palvex::vb
