#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "nc/controller_dialects.h"
#include "nc/main_program_inputs.h"
#include "nc/nc_text.h"

// What the four main-program writers share: the opening steps, the parameter block and the
// current row of column B.
namespace palvex::nc {

class MainProgramRun {
 public:
  // The opening steps: texts stored (O to P where the form calls through P), the row tables
  // filled, the numbers the program prints checked, column B cleared. A variable-name set
  // shorter than the program needs, a row without a process, a diameter or tilt that is no
  // number, or a value too long for the controller stops the run with a message before the
  // sheet is touched.
  MainProgramRun(MainProgramInputs& inputs, ProgramFamily family, bool tiltForEndMill);

  const std::string& V(size_t e) const { return inputs_.variableNames[e]; }
  const std::string& PP(size_t i) const { return inputs_.pp[i]; }
  const MainProgramInputs& Inputs() const { return inputs_; }
  const ProcessRowTables& Rows() const { return rows_; }
  std::string Diameter(int16_t k) const { return Fixed(diameters_[static_cast<size_t>(k)], "0.000"); }
  std::string Tilt(int16_t k) const { return Fixed(tilts_[static_cast<size_t>(k)], "0.000"); }

  // Writes a line at a fixed row; Next writes at the row after mainRow and advances it.
  void Put(int32_t row, const std::string& line) { column_.Put(row, line); }
  int16_t mainRow = 0;
  void Advance(int32_t rows);
  // The parameter block from `firstRow`, with the gaps of the form (";" rows for HEIDENHAIN).
  void WriteParameterBlock(int32_t firstRow);

 private:
  // Stops the run when a value of the block is too long for the controller, naming its cell.
  void CheckParameterBlock() const;

  MainProgramInputs& inputs_;
  ProgramFamily family_;
  ProcessRowTables rows_;
  std::array<double, 13> diameters_{}, tilts_{};
  ProgramColumn column_;
};

// The loop block of the FANUC MELDAS, OSP and SIEMENS forms; each form gives its own words.
struct LoopBlockWords {
  std::function<std::string(int16_t k)> title;
  std::function<std::string(int16_t k)> endMillToolCall;
  std::function<std::string(int16_t k)> diameterLine;
  std::function<std::string(int16_t k)> diskToolCall;
  std::function<std::string()> sequenceDecision;
  std::function<std::string(int32_t label)> exitTest;
  std::function<std::string(int16_t k)> feedLine;
  std::function<std::string(int16_t k)> coordinateCall;
  std::function<std::string(int32_t label)> jumpBack;
  std::function<std::string()> endOfProcessing;
};
// The words of the forms that comment in brackets and call every program with one word
// (FANUC MELDAS "M98", OSP "CALL "); the tool calls, the exit test and the jump are each form's own.
LoopBlockWords BracketCommentWords(const MainProgramRun& run, const std::string& callWord);
// Writes the blocks of all rows; false when the integrated copy failed.
bool WriteLoopBlocks(MainProgramRun& run, const LoopBlockWords& words, int16_t& failed);

}  // namespace palvex::nc
