#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "nc/coordinate_programs.h"
#include "nc/main_program_inputs.h"

// The main program of a job in column B of "ﾒｲﾝNCﾌﾟﾛｸﾞﾗﾑ", in the form of the chosen dialect.
namespace palvex::nc {

// The state of the last main-program run, which the integrated copy and the writers' entries
// read: the texts in the form the writer stored them and the row tables.
struct NcAssemblyState {
  MainProgramInputs inputs;
  ProcessRowTables rows;
};
NcAssemblyState& AssemblyState();

// Writes the coordinate sub-programs, then takes the main inputs (the adjustment values are
// read there, after the coordinate programs stand), then writes the main program of the dialect's family and shows
// the sheet. Returns false when a message stopped the run or the integrated copy failed.
bool CreateMainProgram(const std::vector<std::string>& variableNames, const CoordinateProgramInputs& coordinates,
                       const std::function<MainProgramInputs()>& readMainInputs);

// The writer of each family, as the workbook calls it; `failed` is set to -1 only by a failed
// integrated copy, and the writer then returns at once.
void WriteMainProgramMacroB(MainProgramInputs& inputs, int16_t& failed);
void WriteMainProgramOsp(MainProgramInputs& inputs, int16_t& failed);
void WriteMainProgramSiemens(MainProgramInputs& inputs, int16_t& failed);
void WriteMainProgramHeidenhain(MainProgramInputs& inputs, int16_t& failed);

// Copies the pass lines of row k's coordinate sub-program below mainRow and leaves mainRow one
// row below the last of them; a missing program shows its message and sets failed to -1.
void CopyCoordinateProgramIntoMain(int16_t& mainRow, int16_t k, int16_t processRowCount, int16_t& failed);

}  // namespace palvex::nc
