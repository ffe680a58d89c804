// Worksheet-function entries of the plane-geometry helpers, the sheet utilities and the NC-line
// word reader.
#include "geometry/formula_entry.h"
#include "geometry/geometry_helpers.h"

using palvex::TextArgument;
using palvex::Value;
namespace GH = palvex::GeometryHelpers;

namespace {
// Turns a null pointer into a raised error before it is dereferenced. It serves the coordinates,
// which stay host values so that LineCircleAngle can count Empty as 0.
const Value& Argument(const Value* v) {
  if (!v) palvex::RaiseError(palvex::kErrObjectVariable);
  return *v;
}
}  // namespace

// The selector text must be exactly "plus" or "minus"; otherwise the cell gets Empty.
PALVEX_FORMULA_ENTRY(QuadraticRoot, (Value* result, double* a, double* b, double* c, Value* selector),
                     GH::QuadraticRoot(*a, *b, *c, TextArgument(selector)));
// Points are given abscissa first, the reverse of SegmentIntersection below.
PALVEX_FORMULA_ENTRY(LineCircleAngle, (Value* result, double* r, Value* x1, Value* y1, Value* x2, Value* y2),
                     GH::LineCircleAngle(*r, Argument(x1), Argument(y1), Argument(x2), Argument(y2)));
PALVEX_FORMULA_ENTRY(SegmentIntersection,
                     (Value* result, double* y1, double* x1, double* y2, double* x2, double* y3, double* x3,
                      double* y4, double* x4, Value* selector),
                     GH::SegmentIntersection(*y1, *x1, *y2, *x2, *y3, *x3, *y4, *x4, TextArgument(selector)));
PALVEX_FORMULA_ENTRY(LastFilledRow,
                     (Value* result, Value* sheetName, int16_t* firstRow, int16_t* firstColumn, int16_t* columnCount),
                     GH::LastFilledRow(TextArgument(sheetName), *firstRow, *firstColumn, *columnCount));

// A command, not a cell formula: it has no result and runs inside RunCommandFrame. Note that
// column comes before row.
PALVEX_EXPORT void StampNoticeAtCell(Value* sheetName, int16_t* column, int16_t* row) {
  palvex::RunCommandFrame([&] { GH::StampNoticeAtCell(TextArgument(sheetName), *column, *row); });
}
PALVEX_REGISTER_COMMAND(StampNoticeAtCell);

// The result's type follows the mode: text for "value" and "string", a number for a motion code,
// Empty when a compared number differs.
PALVEX_FORMULA_ENTRY(NcWord, (Value* result, Value* line, Value* address, Value* mode),
                     GH::NcWord(TextArgument(line), TextArgument(address), TextArgument(mode)));
// Always text, as written: address N on "N010" gives "010". NcWordValue goes through the same
// branch and returns the same text.
PALVEX_FORMULA_ENTRY(NcWordText, (Value* result, Value* line, Value* address),
                     GH::NcWordText(TextArgument(line), TextArgument(address)));
PALVEX_FORMULA_ENTRY(NcWordValue, (Value* result, Value* line, Value* address),
                     GH::NcWordValue(TextArgument(line), TextArgument(address)));

// The check reads "P891" for address P, which yields "891", and discards it.
PALVEX_EXPORT void TestNcWordValue() {
  palvex::RunCommandFrame([] { GH::TestNcWordValue(); });
}
PALVEX_REGISTER_COMMAND(TestNcWordValue);
