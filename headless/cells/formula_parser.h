#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The syntax of the workbook's cell formulas, read into a tree that the evaluator walks, so that
// IF computes only the branch it takes.
namespace palvex::headless {

struct FormulaNode {
  enum class Kind { Number, Text, Boolean, ErrorValue, Missing, Reference, Name, Unary, Binary, Call };
  Kind kind = Kind::Missing;
  double number = 0;  // Number
  int32_t error = 0;  // ErrorValue: the cell error code
  bool boolean = false;
  // Text: the text; Name and Call: the name as written; Unary and Binary: the operator
  // ("-", "+", "^", "*", "/", "&", "=", "<>", "<", ">", "<=", ">=").
  std::string text;
  // Reference: the sheet (none: the formula's own) and the block, rows and columns from 1.
  std::optional<std::string> sheet;
  int32_t firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
  std::vector<std::unique_ptr<FormulaNode>> children;  // operands or arguments
  int32_t height = 1;  // levels from this node down to its deepest leaf
};

// A formula that cannot be read; the host refuses to take such a formula into a cell.
class FormulaSyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a formula, with or without its leading "=".
std::unique_ptr<FormulaNode> ParseFormula(const std::string& formula);

// "A1", "$B$7", "xfd1048576": the cell's row and column, or nothing when the text is no cell of
// the sheet's 1,048,576 rows and 16,384 columns.
struct CellPosition {
  int32_t row = 0;
  int32_t column = 0;
};
std::optional<CellPosition> ParseCellName(const std::string& text);

}  // namespace palvex::headless
