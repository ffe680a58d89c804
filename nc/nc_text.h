#pragma once
#include <cstdint>
#include <string>

#include "host/object_model.h"

// The pieces every NC writer formats and the sheet column it writes its lines into.
namespace palvex::nc {

// A number in one of the fixed formats "0", "0.0", "0.000", "0.0000" (the 15-digit decimal value
// rounded half away from zero; a value that rounds to zero has no sign).
std::string Fixed(double x, const char* pattern);
// A whole number as plain decimal.
std::string IntText(int32_t n);
// The letters of a sheet column ("A", "Z", "AA") and a cell's name ("D8"), for messages.
std::string ColumnLetters(int32_t column);
std::string CellName(int32_t row, int32_t column);

// Whether x in `pattern` has at most eight digits before the point: more than the variables of
// any of the five controller families hold, and far more than a machine travels or a gear's lead
// reaches (99 999 999.9999 mm is 100 km).
bool FitsController(double x, const char* pattern);
// Stops the creation with a message naming the sheet and cell when x, the cell's value, does not
// fit; a value the program writes multiplied (`factor`) is checked as written, and the message
// names both the cell's value and the written one.
void RequireFitsController(double x, const char* pattern, const std::string& sheet, const std::string& cell,
                           int32_t factor = 1);

// Thrown after a message that ends the creation; the commands stop there without another word.
struct NcRunStopped {};
// Shows the reason and the stop line, then ends the creation.
[[noreturn]] void StopWithMessage(const std::string& reason);

// One column of an NC-program sheet, written from the top down: every line takes the row below
// the last one, and a blank row is passed over without a write, so its cell stays empty.
class ProgramLines {
 public:
  // `lastRow` is the row above the first line.
  ProgramLines(host::Worksheet& sheet, int32_t column, int32_t lastRow)
      : sheet_(sheet), column_(column), lastRow_(lastRow) {}
  void Line(const std::string& text);
  void Blank();
  // A family's separator: its line, or a blank row where it has none (nullptr).
  void Separator(const char* line);
  // `count` lines read from another column, written in one go.
  void Block(const Value& lines, int32_t count);
  int32_t LastRow() const { return lastRow_; }

 private:
  // The rows are counted in 16 bits, as the entry of the integrated copy takes them.
  int32_t Advance(int32_t rows);

  host::Worksheet& sheet_;
  int32_t column_;
  int32_t lastRow_;
};

}  // namespace palvex::nc
