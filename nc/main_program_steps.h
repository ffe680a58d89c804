#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "nc/controller_families.h"
#include "nc/main_program_inputs.h"
#include "nc/nc_text.h"

// The main-program run: its opening steps, its texts for the family records and the column it
// writes its lines into.
namespace palvex::nc {

class MainProgramRun {
 public:
  // The opening steps: texts stored (O to P where the family calls through P), the row tables
  // filled, the numbers the program prints checked, column B cleared. A variable-name set
  // shorter than the program needs, a row without a process, a diameter or tilt that is no
  // number, or a value too long for the controller stops the run with a message before the
  // sheet is touched.
  MainProgramRun(MainProgramInputs& inputs, const ControllerFamily& family);

  const std::string& V(size_t e) const { return inputs_.variableNames[e]; }
  const std::string& PP(size_t i) const { return inputs_.pp[i]; }
  const MainProgramInputs& Inputs() const { return inputs_; }
  const ProcessRowTables& Rows() const { return rows_; }
  std::string Diameter(int16_t k) const { return Fixed(diameters_[static_cast<size_t>(k)], "0.000"); }
  std::string Tilt(int16_t k) const { return Fixed(tilts_[static_cast<size_t>(k)], "0.000"); }

  // A call of `program` in the family's form, with its note (nullptr: none) where the family
  // notes its calls.
  std::string Call(const std::string& program, const char* CallNotes::*note) const;

  // The lines of the program, from row 3 on.
  ProgramLines& Out() { return out_; }
  // The parameter block, with the family's comments and separators.
  void WriteParameterBlock();

 private:
  // Stops the run when a value of the block is too long for the controller, naming its cell.
  void CheckParameterBlock() const;

  MainProgramInputs& inputs_;
  const ControllerFamily& family_;
  ProcessRowTables rows_;
  std::array<double, 13> diameters_{}, tilts_{};
  ProgramLines out_;
};

// The tool lines of a row that a family calls no tool for: a blank row.
void BlankToolRow(const MainProgramRun& run, int16_t k, ProgramLines& out);

// Writes the main program of `family` line by line into column B.
void WriteMainProgram(const ControllerFamily& family, MainProgramInputs& inputs, int16_t& failed);

// Appends the pass lines of row k's coordinate sub-program; false after the message that it is
// missing.
bool CopyCoordinateProgramLines(int16_t k, ProgramLines& out);

}  // namespace palvex::nc
