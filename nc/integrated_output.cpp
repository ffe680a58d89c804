// Integrated output: the pass lines of a row's coordinate sub-program copied into the main
// program in place of its call.
#include "generation/cell_counts.h"
#include "host/application.h"
#include "layout/sheet_access.h"
#include "nc/controller_families.h"
#include "nc/main_program.h"
#include "nc/main_program_steps.h"
#include "nc/nc_messages.h"
#include "nc/nc_sheets.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::nc {
namespace {

// The column of the sub-program whose header carries the number that row k's call names; 0 when
// none does.
int32_t SubProgramColumn(host::Worksheet& programs, const ControllerFamily& family, const std::string& call) {
  if (call.empty()) return 0;
  const std::string expected = family.calledNumber(call);
  if (expected.empty()) return 0;
  for (int32_t i = 1; i <= 13; ++i) {
    const std::string found = family.headerNumber(vb::CStr(programs.Cells(kCoordinateHeaderRow, 2 * i)->GetValue()));
    if (!found.empty() && found == expected) return 2 * i;
  }
  return 0;
}

// The first pass row of a sub-program: below its header lines, the star line and a blank row.
int32_t FirstPassRow(const ControllerFamily& family) {
  return kCoordinateHeaderRow + (family.subProgramHeader[1] ? 2 : 1) + 2;
}

}  // namespace

bool CopyCoordinateProgramLines(int16_t k, ProgramLines& out) {
  if (k < 1 || k > 12) RaiseError(kErrSubscript);
  const NcAssemblyState& state = AssemblyState();
  const ControllerFamily* family = FindFamily(state.inputs.currentDialect);
  host::Worksheet& programs = layout::SheetByTab(layout::SheetId::wsCoordinatePrograms);
  const std::string& call = state.rows.rowCoordProgram[static_cast<size_t>(k)];
  const int32_t column = family ? SubProgramColumn(programs, *family, call) : 0;
  if (column == 0) {
    host::App().UserDialogs().MsgBox(kMissingCoordinateProgram, host::kMsgOkOnly);
    return false;
  }
  // Everything above the closing star line, the return word and the last pass's separator row.
  const int32_t first = FirstPassRow(*family);
  const int32_t last = generation::LastUsedRow(programs, column, 1) - 3;
  if (last >= first)
    out.Block(programs.Range(programs.Cells(first, column), programs.Cells(last, column))->GetValue(), last - first + 1);
  return true;
}

void CopyCoordinateProgramIntoMain(int16_t& mainRow, int16_t k, int16_t processRowCount, int16_t& failed) {
  (void)processRowCount;
  ProgramLines out(layout::SheetByTab(layout::SheetId::wsMainProgram), kProgramColumn, mainRow);
  if (!CopyCoordinateProgramLines(k, out)) {
    failed = -1;
    return;
  }
  out.Blank();
  mainRow = static_cast<int16_t>(out.LastRow());
}

}  // namespace palvex::nc
