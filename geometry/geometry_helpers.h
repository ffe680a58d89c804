#pragma once
#include <cstdint>
#include <string>

#include "runtime/value.h"

// General helpers that do not belong to the gear: plane geometry, two sheet utilities and the
// reader of NC-program words. Called directly inside the library and, through their entries,
// from cell formulas; a direct caller receives every error.
namespace palvex::GeometryHelpers {

// Marker of SegmentIntersection for an intersection that does not exist.
inline constexpr double kNoIntersection = 9999999.0;

// A root of a * x^2 + b * x + c = 0: "plus" or "minus" picks the sign of the square root;
// any other selector gives Empty without computing anything.
Value QuadraticRoot(double a, double b, double c, const std::string& selector);

// Angle (radians, atan(x / y)) of the point where the line through (x1, y1) and (x2, y2) meets
// the circle of radius r about the origin, taking the smaller-abscissa meeting point. The
// coordinates are host values holding numbers; Empty counts as 0.
double LineCircleAngle(double r, const Value& x1, const Value& y1, const Value& x2, const Value& y2);

// Intersection of the line through points 1 and 2 with the line through points 3 and 4, every
// point passed ordinate first. "X"/"Y": the lines' intersection; "onX"/"onY": the same when the
// segments meet, else kNoIntersection; any other selector: Empty.
Value SegmentIntersection(double y1, double x1, double y2, double x2, double y3, double x3, double y4,
                          double x4, const std::string& selector);

// Last row of the unbroken run of filled rows that starts at firstRow, over columnCount columns
// from firstColumn of the named sheet of the active workbook; firstRow - 1 when that row is empty.
int16_t LastFilledRow(const std::string& sheetName, int16_t firstRow, int16_t firstColumn, int16_t columnCount);

// Writes the two-row notice footer with its homepage link at (row, column) of the named sheet.
void StampNoticeAtCell(const std::string& sheetName, int16_t column, int16_t row);

// The NC-line word reader: the text after an address letter, comments in parentheses skipped.
// Modes: "value" and "string" give the last word's text; "G0123" the last word's value when it is
// a motion code 0..3 (warning once when a line holds two or more); any other mode compares the
// first word's value with the mode's and gives "skip" on a match.
Value NcWord(const std::string& line, const std::string& address, const std::string& mode);
std::string NcWordText(const std::string& line, const std::string& address);
std::string NcWordValue(const std::string& line, const std::string& address);
// Self-check of the reader; shows and writes nothing.
void TestNcWordValue();

}  // namespace palvex::GeometryHelpers
