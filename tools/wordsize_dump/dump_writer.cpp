#include "tools/wordsize_dump/dump_writer.h"

#include "runtime/c_locale_numbers.h"

namespace palvex::wordsize {
namespace {

std::string Index(const ValueArray& a, size_t flat) {
  if (a.Rank() != 2) return "[" + std::to_string(a.LBound(1) + static_cast<int32_t>(flat)) + "]";
  const size_t columns = static_cast<size_t>(a.Count(2));
  return "[" + std::to_string(a.LBound(1) + static_cast<int32_t>(flat / columns)) + "," +
         std::to_string(a.LBound(2) + static_cast<int32_t>(flat % columns)) + "]";
}

}  // namespace

std::string HexText(double v) { return c_locale::HexText(v); }

void DumpWriter::Line(const std::string& key, const std::string& text) {
  std::fprintf(out_, "%s = %s\n", key.c_str(), text.c_str());
  ++lines_;
}

void DumpWriter::Number(const std::string& key, double v) { Line(key, HexText(v)); }

void DumpWriter::Item(const std::string& key, const Value& v) {
  switch (v.Kind()) {
    case ValueKind::Empty: return Line(key, "empty");
    case ValueKind::Null: return Line(key, "null");
    case ValueKind::Integer:
    case ValueKind::Long: return Line(key, "whole " + std::to_string(v.AsLong()));
    case ValueKind::Double: return Line(key, HexText(v.AsDouble()));
    case ValueKind::Date: return Line(key, "date " + HexText(v.AsDouble()));
    case ValueKind::String: return Line(key, "\"" + v.AsString() + "\"");
    case ValueKind::Boolean: return Line(key, v.AsBoolean() ? "true" : "false");
    case ValueKind::Error: return Line(key, "cell error " + std::to_string(v.AsErrorCode()));
    case ValueKind::Object: return Line(key, v.IsNothing() ? "nothing" : "object");
    case ValueKind::Array: return Array(key, v.AsArray());
  }
}

void DumpWriter::Array(const std::string& key, const ValueArray& a) {
  std::string bounds;
  for (int d = 1; d <= a.Rank(); ++d) {
    if (d > 1) bounds += " x ";
    bounds += std::to_string(a.LBound(d)) + ".." + std::to_string(a.UBound(d));
  }
  Line(key + " bounds", bounds);
  for (size_t i = 0; i < a.Items().size(); ++i) Item(key + Index(a, i), a.Items()[i]);
}

void DumpWriter::Block(const std::string& key, const Value& block) {
  if (!block.IsArray()) return Item(key, block);
  const ValueArray& a = block.AsArray();
  for (size_t i = 0; i < a.Items().size(); ++i)
    if (!a.Items()[i].IsEmpty()) Item(key + Index(a, i), a.Items()[i]);
}

}  // namespace palvex::wordsize
