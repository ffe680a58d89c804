// Worksheet-function entries of the plane-geometry helpers, the sheet utilities and the NC-line
// word reader.
#include "geometry/geometry_helpers.h"
#include "runtime/entry_table.h"
#include "runtime/export.h"

using palvex::TextArgument;
using palvex::Value;
namespace GH = palvex::GeometryHelpers;

PALVEX_EXPORT void QuadraticRoot(Value* result, double* a, double* b, double* c, Value* selector) {
  palvex::RunFunctionFrame(result, [&] { return GH::QuadraticRoot(*a, *b, *c, TextArgument(selector)); });
}
PALVEX_REGISTER_FUNCTION(QuadraticRoot);

PALVEX_EXPORT void LineCircleAngle(Value* result, double* r, Value* x1, Value* y1, Value* x2, Value* y2) {
  palvex::RunFunctionFrame(result, [&] {
    if (!x1 || !y1 || !x2 || !y2) palvex::RaiseError(palvex::kErrObjectVariable);
    return Value(GH::LineCircleAngle(*r, *x1, *y1, *x2, *y2));
  });
}
PALVEX_REGISTER_FUNCTION(LineCircleAngle);

PALVEX_EXPORT void SegmentIntersection(Value* result, double* y1, double* x1, double* y2, double* x2, double* y3,
                                       double* x3, double* y4, double* x4, Value* selector) {
  palvex::RunFunctionFrame(result, [&] {
    return GH::SegmentIntersection(*y1, *x1, *y2, *x2, *y3, *x3, *y4, *x4, TextArgument(selector));
  });
}
PALVEX_REGISTER_FUNCTION(SegmentIntersection);

PALVEX_EXPORT void LastFilledRow(Value* result, Value* sheetName, int16_t* firstRow, int16_t* firstColumn,
                                 int16_t* columnCount) {
  palvex::RunFunctionFrame(result, [&] {
    return Value(GH::LastFilledRow(TextArgument(sheetName), *firstRow, *firstColumn, *columnCount));
  });
}
PALVEX_REGISTER_FUNCTION(LastFilledRow);

PALVEX_EXPORT void StampNoticeAtCell(Value* sheetName, int16_t* column, int16_t* row) {
  palvex::RunCommandFrame([&] { GH::StampNoticeAtCell(TextArgument(sheetName), *column, *row); });
}
PALVEX_REGISTER_COMMAND(StampNoticeAtCell);

PALVEX_EXPORT void NcWord(Value* result, Value* line, Value* address, Value* mode) {
  palvex::RunFunctionFrame(result, [&] {
    const std::string lineText = TextArgument(line);
    const std::string addressText = TextArgument(address);
    return GH::NcWord(lineText, addressText, TextArgument(mode));
  });
}
PALVEX_REGISTER_FUNCTION(NcWord);

PALVEX_EXPORT void NcWordText(Value* result, Value* line, Value* address) {
  palvex::RunFunctionFrame(result, [&] {
    const std::string lineText = TextArgument(line);
    return Value(GH::NcWordText(lineText, TextArgument(address)));
  });
}
PALVEX_REGISTER_FUNCTION(NcWordText);

PALVEX_EXPORT void NcWordValue(Value* result, Value* line, Value* address) {
  palvex::RunFunctionFrame(result, [&] {
    const std::string lineText = TextArgument(line);
    return Value(GH::NcWordValue(lineText, TextArgument(address)));
  });
}
PALVEX_REGISTER_FUNCTION(NcWordValue);

PALVEX_EXPORT void TestNcWordValue() {
  palvex::RunCommandFrame([] { GH::TestNcWordValue(); });
}
PALVEX_REGISTER_COMMAND(TestNcWordValue);
