#include "headless/cells/format_layers.h"

#include <algorithm>
#include <map>
#include <set>

#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

const std::map<std::string, Value>& Defaults() {
  static const std::map<std::string, Value> defaults = [] {
    std::map<std::string, Value> d{
        {"Locked", Value(true)},
        {"FormulaHidden", Value(false)},
        {"HorizontalAlignment", Value(int32_t{1})},
        {"VerticalAlignment", Value(int32_t{-4107})},
        {"NumberFormat", Value("General")},
        {"NumberFormatLocal", Value("G/標準")},
        {"ShrinkToFit", Value(false)},
        {"WrapText", Value(false)},
        {"Interior.Color", Value(int32_t{16777215})},
        {"Interior.ColorIndex", Value(int32_t{-4142})},
        {"Interior.Pattern", Value(int32_t{-4142})},
        {"Interior.PatternColorIndex", Value(int32_t{-4105})},
        {"Interior.ThemeColor", Value(int32_t{0})},
        {"Interior.TintAndShade", Value(0.0)},
        {"Interior.PatternTintAndShade", Value(0.0)},
        {"Font.Color", Value(int32_t{0})},
        {"Font.Bold", Value(false)},
        {"Font.Size", Value(11.0)},
        {"Font.Name", Value("游ゴシック")},
        // Kept as layers over whole columns and whole rows.
        {"ColumnWidth", Value(8.43)},
        {"RowHeight", Value(13.5)},
    };
    // Borders(5) and (6) are the diagonals, 7..12 the edges and inside lines.
    for (int i = 5; i <= 12; ++i) {
      std::string b = "Borders(" + std::to_string(i) + ").";
      d[b + "LineStyle"] = Value(int32_t{-4142});
      d[b + "ColorIndex"] = Value(int32_t{-4105});
      d[b + "TintAndShade"] = Value(0.0);
      d[b + "Weight"] = Value(int32_t{2});
    }
    return d;
  }();
  return defaults;
}

}  // namespace

std::optional<Value> FormatLayers::DefaultOf(const std::string& property) {
  auto it = Defaults().find(property);
  if (it == Defaults().end()) return std::nullopt;
  return it->second;
}

void FormatLayers::Add(Layer layer) {
  // A layer hidden under a newer one of the same property (or a reset) is dropped, so that
  // repeated formatting of the same cells does not pile up.
  std::erase_if(layers_, [&](const Layer& old) {
    return layer.rect.Contains(old.rect) && (layer.property.empty() || layer.property == old.property);
  });
  layers_.push_back(std::move(layer));
}

void FormatLayers::Set(const CellRect& rect, const std::string& property, const Value& value) {
  auto def = DefaultOf(property);
  if (!def) RaiseError(438, "Object doesn't support this property or method: " + property);
  // Stored in the kind of the property, as the host reads it back (True for Locked := -1).
  Value stored;
  switch (def->Kind()) {
    case ValueKind::Boolean: stored = Value(vb::CBool(value)); break;
    case ValueKind::String: stored = Value(vb::CStr(value)); break;
    case ValueKind::Long: {
      double d = vb::CDbl(value);
      if (d == static_cast<double>(static_cast<int32_t>(d))) stored = Value(static_cast<int32_t>(d));
      else stored = Value(d);
      break;
    }
    default: stored = Value(vb::CDbl(value)); break;
  }
  Add({rect, property, stored});
}

void FormatLayers::Reset(const CellRect& rect) { Add({rect, "", Value()}); }

Value FormatLayers::Get(int32_t row, int32_t column, const std::string& property) const {
  auto def = DefaultOf(property);
  if (!def) RaiseError(438, "Object doesn't support this property or method: " + property);
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
    if (!it->rect.Contains(row, column)) continue;
    if (it->property.empty()) return *def;
    if (it->property == property) return it->value;
  }
  return *def;
}

std::optional<Value> FormatLayers::Uniform(const CellRect& rect, const std::string& property) const {
  // The layer edges cut the block into pieces on each of which the property is constant; one
  // cell of each piece decides.
  std::set<int32_t> rows{rect.row1}, columns{rect.column1};
  for (const auto& layer : layers_) {
    if (!layer.rect.Intersects(rect) || !(layer.property.empty() || layer.property == property)) continue;
    for (int32_t r : {layer.rect.row1, layer.rect.row2 + 1})
      if (r > rect.row1 && r <= rect.row2) rows.insert(r);
    for (int32_t c : {layer.rect.column1, layer.rect.column2 + 1})
      if (c > rect.column1 && c <= rect.column2) columns.insert(c);
  }
  std::optional<Value> first;
  for (int32_t r : rows)
    for (int32_t c : columns) {
      Value v = Get(r, c, property);
      if (!first) first = v;
      else if (!(*first == v)) return std::nullopt;
    }
  return first;
}

std::vector<std::string> FormatLayers::Properties() const {
  std::set<std::string> names;
  for (const auto& layer : layers_)
    if (!layer.property.empty()) names.insert(layer.property);
  return {names.begin(), names.end()};
}

}  // namespace palvex::headless
