#include "runtime/worksheet_functions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "runtime/c_locale_numbers.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_math.h"

namespace palvex::vb {

double RoundDecimal(double x, int32_t digits, DecimalRounding mode) {
  if (x == 0 || !std::isfinite(x)) return x;
  // The 15 significant digits the sheet keeps: x = mantissa * 10^(exponent - 14).
  const std::string text = c_locale::ScientificText(std::fabs(x), 14);
  uint64_t mantissa = 0;
  const char* p = text.c_str();
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
  const int exponent = std::atoi(p + 1);
  const int64_t dropped = 14 - static_cast<int64_t>(exponent) - digits;
  if (dropped <= 0) return x;  // no more decimals than asked for

  uint64_t kept = 0;
  uint64_t rest = mantissa;
  uint64_t unit = 1;  // 10^dropped while it fits; beyond 15 digits everything is rest
  if (dropped <= 15) {
    for (int64_t i = 0; i < dropped; ++i) unit *= 10;
    kept = mantissa / unit;
    rest = mantissa % unit;
  }
  bool up = false;
  switch (mode) {
    case DecimalRounding::TowardZero: break;
    case DecimalRounding::AwayFromZero: up = rest != 0; break;
    case DecimalRounding::HalfAwayFromZero: up = dropped <= 15 && rest >= unit / 2; break;
  }
  if (up) ++kept;
  if (kept == 0) return 0.0;
  // The decimal result read back as the nearest double.
  char result[48];
  std::snprintf(result, sizeof result, "%s%llue%lld", x < 0 ? "-" : "", static_cast<unsigned long long>(kept),
                -static_cast<long long>(digits));
  return Checked(c_locale::ReadNumber(result));
}

namespace {

struct Tally {
  double sum = 0;
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();
  int32_t numbers = 0;
  int32_t nonEmpty = 0;
  int32_t firstError = 0;
};

void TallyCell(const Value& v, Tally& t) {
  if (v.IsEmpty()) return;
  ++t.nonEmpty;
  if (v.IsError()) {
    if (!t.firstError) t.firstError = v.AsErrorCode();
    return;
  }
  if (!v.IsNumber()) return;
  const double d = v.AsDouble();
  ++t.numbers;
  t.sum = Checked(t.sum + d);
  if (d < t.min) t.min = d;
  if (d > t.max) t.max = d;
}

}  // namespace

Value SheetAggregate(Aggregate kind, const std::vector<Value>& args) {
  Tally t;
  for (const Value& arg : args) {
    if (arg.IsArray()) {
      for (const Value& item : arg.AsArray().Items()) TallyCell(item, t);
    } else {
      TallyCell(arg, t);
    }
  }
  switch (kind) {
    case Aggregate::Count: return Value(static_cast<double>(t.numbers));
    case Aggregate::CountA: return Value(static_cast<double>(t.nonEmpty));
    default: break;
  }
  if (t.firstError) return Value::Error(t.firstError);
  if (kind == Aggregate::Sum) return Value(t.sum);
  if (t.numbers == 0) return Value(0.0);
  return Value(kind == Aggregate::Min ? t.min : t.max);
}

namespace WorksheetFunction {
namespace {

double Checked1004(const Value& v, const char* property) {
  if (v.IsError())
    RaiseError(kErrHost, std::string("Unable to get the ") + property + " property of the WorksheetFunction class");
  return v.AsDouble();
}

}  // namespace

Value Transpose(const Value& array) {
  if (!array.IsArray()) return array;
  const ValueArray& a = array.AsArray();
  if (a.Rank() == 1) {
    ValueArray column = ValueArray::TwoD(1, a.Count(1), 1, 1);
    for (int32_t i = 0; i < a.Count(1); ++i) column.At(i + 1, 1) = a.At(a.LBound(1) + i);
    return Value(std::move(column));
  }
  if (a.Rank() != 2) RaiseError(kErrTypeMismatch);
  const int32_t rows = a.Count(1);
  const int32_t columns = a.Count(2);
  ValueArray turned = ValueArray::TwoD(1, columns, 1, rows);
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j < columns; ++j) turned.At(j + 1, i + 1) = a.At(a.LBound(1) + i, a.LBound(2) + j);
  return Value(std::move(turned));
}

double RoundUp(double x, int32_t digits) { return RoundDecimal(x, digits, DecimalRounding::AwayFromZero); }
double RoundDown(double x, int32_t digits) { return RoundDecimal(x, digits, DecimalRounding::TowardZero); }

double Min(const std::vector<Value>& args) { return Checked1004(SheetAggregate(Aggregate::Min, args), "Min"); }
double Max(const std::vector<Value>& args) { return Checked1004(SheetAggregate(Aggregate::Max, args), "Max"); }
double Count(const std::vector<Value>& args) { return SheetAggregate(Aggregate::Count, args).AsDouble(); }
double CountA(const std::vector<Value>& args) { return SheetAggregate(Aggregate::CountA, args).AsDouble(); }

}  // namespace WorksheetFunction
}  // namespace palvex::vb
