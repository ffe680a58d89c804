#include "headless/cells/typed_input.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "host/object_model.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_strings.h"

namespace palvex::headless {
namespace {

bool SameIgnoringCase(const std::string& text, std::string_view lower) {
  return text.size() == lower.size() && std::equal(text.begin(), text.end(), lower.begin(), [](unsigned char c, char l) {
           return std::tolower(c) == l;
         });
}

}  // namespace

Value CoerceTypedText(const std::string& text) {
  if (text.empty()) return Value();
  if (text[0] == '\'') return Value(text.substr(1));
  // The language reads "1D3" as a number; typed into a cell it stays text.
  const bool numeric = text.find_first_of("dD") == std::string::npos;
  if (numeric) {
    if (auto number = vb::ParseNumber(text)) return Value(*number);
    if (text.size() > 1 && text.back() == '%') {
      if (auto number = vb::ParseNumber(text.substr(0, text.size() - 1))) return Value(*number / 100);
    }
  }
  if (SameIgnoringCase(text, "true")) return Value(true);
  if (SameIgnoringCase(text, "false")) return Value(false);
  if (text.find('/') != std::string::npos) {
    if (auto serial = vb::DateFromText(text)) return Value::Date(*serial);
  }
  return Value(text);
}

namespace {

// The host's cells hold finite numbers only, and texts of at most 32,767 characters; what it
// cannot hold is refused rather than stored in a form no saved workbook could carry.
constexpr long kMaxCellText = host::kCellTextLimit;

const Value& Storable(const Value& v) {
  if ((v.Kind() == ValueKind::Double || v.Kind() == ValueKind::Date) && !std::isfinite(v.AsDouble()))
    RaiseError(kErrHost, std::string("A cell cannot hold ") + (std::isnan(v.AsDouble()) ? "a value that is not a number" : "an infinite number") + ".");
  // A text of no more bytes than the limit has no more UTF-16 units either.
  if (v.IsString() && v.AsString().size() > static_cast<size_t>(kMaxCellText) && vb::Len(v.AsString()) > kMaxCellText)
    RaiseError(kErrHost, "A cell holds at most 32,767 characters; the text has " + std::to_string(vb::Len(v.AsString())) + ".");
  return v;
}

}  // namespace

Value CellValueOf(const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Empty:
    case ValueKind::Null: return Value();
    case ValueKind::Integer:
    case ValueKind::Long: return Value(v.AsDouble());
    case ValueKind::Double:
      if (std::isfinite(v.AsDouble())) return Value(v.AsDouble());
      return Storable(v);
    case ValueKind::String: return Storable(CoerceTypedText(v.AsString()));
    case ValueKind::Object:
    case ValueKind::Array: RaiseError(kErrTypeMismatch, "A cell cannot hold an object or an array.");
    default: return Storable(v);
  }
}

}  // namespace palvex::headless
