#include "driver/shown_value.h"

#include <cmath>

#include "headless/cells/cell_errors.h"
#include "headless/cells/date_pattern.h"
#include "runtime/conversions.h"
#include "runtime/vb_strings.h"

namespace palvex::driver {
std::string ShownValue(const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Empty:
    case ValueKind::Null: return "";
    case ValueKind::Boolean: return v.AsBoolean() ? "TRUE" : "FALSE";
    case ValueKind::Date: return vb::DateToText(v.AsDouble());
    case ValueKind::String: return v.AsString();
    case ValueKind::Error:
      for (const auto& e : headless::CellErrorNames())
        if (e.code == v.AsErrorCode()) return e.name;
      return "#ERROR " + std::to_string(v.AsErrorCode());
    case ValueKind::Integer:
    case ValueKind::Long:
    case ValueKind::Double: return vb::NumberToText(v.AsDouble());
    case ValueKind::Object: return "(object)";
    case ValueKind::Array: return "(array)";
  }
  return "";
}

std::string ShownCell(const host::Range& cell) {
  const Value v = cell.GetValue();
  if (v.Kind() == ValueKind::Date || v.IsNumber()) {
    for (const char* property : {"NumberFormatLocal", "NumberFormat"}) {
      const Value pattern = cell.GetFormat(property);
      if (!pattern.IsString()) continue;
      if (auto text = headless::FormatDatePattern(v.AsDouble(), pattern.AsString())) return *text;
    }
  }
  return ShownValue(v);
}

bool MatchesExpected(const Value& v, const std::string& expected, double tolerance) {
  return MatchesExpected(v, ShownValue(v), expected, tolerance);
}

bool MatchesExpected(const Value& v, const std::string& shown, const std::string& expected, double tolerance) {
  if (shown == expected) return true;
  if (v.IsBoolean()) return vb::UCase(expected) == shown;
  if (v.IsNumber() && v.Kind() != ValueKind::Date) {
    const auto number = vb::ParseNumber(expected);
    if (!number) return false;
    return std::fabs(v.AsDouble() - *number) <= tolerance;
  }
  return false;
}

}  // namespace palvex::driver
