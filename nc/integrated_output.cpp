// Integrated output: the pass lines of a row's coordinate sub-program copied into the main
// program in place of its call.
#include "generation/cell_counts.h"
#include "geometry/geometry_helpers.h"
#include "host/application.h"
#include "layout/sheet_access.h"
#include "nc/controller_dialects.h"
#include "nc/main_program.h"
#include "nc/nc_messages.h"
#include "nc/nc_sheets.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_strings.h"

namespace palvex::nc {
namespace {

// The program number that the call names and the one a sub-program's header carries, in the
// form in which the two compare; empty when there is none, and an empty number never matches.
struct ProgramMatch {
  ProgramFamily family;
  std::string Expected(const std::string& call) const {
    if (call.empty()) return "";
    switch (family) {
      case ProgramFamily::MacroB: return GeometryHelpers::NcWordText(call, "P");
      case ProgramFamily::Osp: return "(" + call + ")";
      default: return call;
    }
  }
  std::string Found(const std::string& header) const {
    switch (family) {
      case ProgramFamily::MacroB: return GeometryHelpers::NcWordText(header, "O");
      case ProgramFamily::Siemens: return vb::Len(header) > 1 ? vb::Mid(header, 2) : "";
      case ProgramFamily::Heidenhain: {
        const std::string number = GeometryHelpers::NcWordText(header, "O");
        return number.empty() ? "" : "O" + number;
      }
      case ProgramFamily::Osp: return header;
    }
    return "";
  }
  int32_t FirstPassRow() const { return family == ProgramFamily::Osp ? 6 : 5; }
};

int16_t CheckedRow(int32_t row) {
  if (row > INT16_MAX) RaiseError(kErrOverflow);
  return static_cast<int16_t>(row);
}

}  // namespace

void CopyCoordinateProgramIntoMain(int16_t& mainRow, int16_t k, int16_t processRowCount, int16_t& failed) {
  (void)processRowCount;
  if (k < 1 || k > 12) RaiseError(kErrSubscript);
  const NcAssemblyState& state = AssemblyState();
  const ControllerDialectForm* form = FindDialect(state.inputs.currentDialect);
  host::Worksheet& programs = layout::SheetByTab(layout::SheetId::wsCoordinatePrograms);

  int32_t column = 0;
  if (form) {
    const ProgramMatch match{form->family};
    const std::string expected = match.Expected(state.rows.rowCoordProgram[static_cast<size_t>(k)]);
    for (int32_t i = 1; i <= 13 && column == 0 && !expected.empty(); ++i) {
      const std::string found = match.Found(vb::CStr(programs.Cells(kCoordinateHeaderRow, 2 * i)->GetValue()));
      if (!found.empty() && found == expected) column = 2 * i;
    }
    if (column != 0) {
      host::Worksheet& main = layout::SheetByTab(layout::SheetId::wsMainProgram);
      const int32_t first = match.FirstPassRow();
      const int32_t last = generation::LastUsedRow(programs, column, 1) - 3;
      if (last >= first) {
        const int32_t lines = last - first + 1;
        const Value block = programs.Range(programs.Cells(first, column), programs.Cells(last, column))->GetValue();
        const int16_t end = CheckedRow(mainRow + lines);
        main.Range(main.Cells(mainRow + 1, kProgramColumn), main.Cells(end, kProgramColumn))->SetValue(block);
        mainRow = end;
      }
      mainRow = CheckedRow(mainRow + 1);
      return;
    }
  }
  host::App().UserDialogs().MsgBox(kMissingCoordinateProgram, host::kMsgOkOnly);
  failed = -1;
}

}  // namespace palvex::nc
