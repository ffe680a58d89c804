#include "nc/coordinate_programs.h"

#include "generation/cell_counts.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "nc/controller_families.h"
#include "nc/nc_messages.h"
#include "nc/nc_processes.h"
#include "nc/nc_sheets.h"
#include "nc/nc_text.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"
#include "runtime/worksheet_functions.h"

namespace palvex::nc {
namespace {

using layout::SheetId;

// The coordinate sheets are named by the caller (the count steps are entries of their own).
host::Worksheet& SheetNamed(const std::string& tab) { return host::App().ActiveWorkbook().Sheet(tab); }

std::string DbSettingsText(int16_t n, int32_t column) {
  return layout::TextInCell(layout::SheetByTab(SheetId::wsDbSettings), ProcessByNumber(n).DbSettingsRow(), column);
}

// Counts the numbers of the block's first column in rows 8..lastRow and loads that many rows.
// The writers read the rows from row 8 on without gaps, so a gap, a text or numbers below the
// read range would give a program that is not the table: each stops the run instead.
void CountRows(const std::string& sheetName, int16_t column, int16_t n, int16_t lastRow) {
  RequireProcessNumber(n);
  host::Worksheet& sheet = SheetNamed(sheetName);
  const Value counted = sheet.Range(sheet.Cells(layout::kProcessFirstPassRow, column), sheet.Cells(lastRow, column))->GetValue();
  const int16_t count = vb::CInt(Value(vb::WorksheetFunction::Count({counted})));

  const int32_t lastUsed = generation::LastUsedRow(sheet, column, 1);
  if (lastUsed > lastRow) {
    const Value below = sheet.Range(sheet.Cells(lastRow + 1, column), sheet.Cells(lastUsed, column))->GetValue();
    if (vb::WorksheetFunction::Count({below}) > 0) StopWithMessage("「" + sheetName + "」" + kTooManyPasses);
  }

  CoordinateProgramState& s = CoordinateState();
  s.passCount[static_cast<size_t>(n)] = count;
  if (count == 0) return;
  const Value block =
      sheet.Range(sheet.Cells(layout::kProcessFirstPassRow, column), sheet.Cells(layout::kProcessFirstPassRow + count - 1, column + 2))->GetValue();
  const ValueArray& cells = block.AsArray();
  for (int16_t i = 1; i <= count; ++i) {
    const int32_t row = layout::kProcessFirstPassRow - 1 + i;
    for (int32_t j = 1; j <= 3; ++j) {
      if (!cells.At(i, j).IsNumber()) StopWithMessage("「" + sheetName + "」の" + IntText(row) + "行目" + kCoordinateNotNumeric);
      // The third value is written doubled; both it and its double must fit.
      const double x = vb::CDbl(cells.At(i, j));
      const std::string cell = CellName(row, column + j - 1);
      RequireFitsController(x, "0.0000", sheetName, cell);
      if (j == 3) RequireFitsController(x, "0.0000", sheetName, cell, 2);
    }
    s.coordFirst[static_cast<size_t>(n)][static_cast<size_t>(i)] = vb::CDbl(cells.At(i, 1));
    s.coordSecond[static_cast<size_t>(n)][static_cast<size_t>(i)] = vb::CDbl(cells.At(i, 2));
    s.coordThird[static_cast<size_t>(n)][static_cast<size_t>(i)] = vb::CDbl(cells.At(i, 3));
  }
}

// The process programs of the three slots, by the program numbers 2..10 of the form (kProgramNumbers).
void FillSlots(int left, int right, int roughing) {
  CoordinateProgramState& s = CoordinateState();
  s.callSlot[1] = s.processProgramNumber[static_cast<size_t>(left)];
  s.callSlot[2] = s.processProgramNumber[static_cast<size_t>(right)];
  s.callSlot[3] = s.processProgramNumber[static_cast<size_t>(roughing)];
}

}  // namespace

CoordinateProgramState& CoordinateState() { return ModuleVariables<CoordinateProgramState>(); }

static const ModuleRegistrar kCoordinateProgramsLifecycle(40, [] {}, [] { CoordinateState() = CoordinateProgramState{}; });

void CreateCoordinatePrograms(const CoordinateProgramInputs& inputs, const std::vector<std::string>& variableNames) {
  CoordinateProgramState& s = CoordinateState();
  s.coordDialect = inputs.coordDialect;
  if (variableNames.size() < 27) StopWithMessage(kTooFewVariableNames);
  s.varFirst = variableNames[13];
  s.varSecond = variableNames[14];
  s.varThird = variableNames[15];
  s.varPressureLeft = variableNames[25];
  s.varPressureRight = variableNames[26];
  // Any other dialect keeps the words of the previous run.
  if (const ControllerFamily* family = FindFamily(s.coordDialect)) {
    s.callWord = family->callWord;
    s.callClose = family->callClose;
    s.returnWord = family->returnWord;
    s.commentLead = family->commentLead;
  }
  WriteCoordinatePrograms(inputs);
}

void WriteCoordinatePrograms(const CoordinateProgramInputs& inputs) {
  CollectCoordinateTables(inputs);
  host::Worksheet& sheet = layout::SheetByTab(SheetId::wsCoordinatePrograms);
  sheet.Unprotect();
  sheet.Range(kCoordinateClearRange)->ClearContents();
  sheet.Range(kCoordinateThirteenthClearRange)->ClearContents();
  layout::SheetByTab(SheetId::wsAdjustment).Select();

  CoordinateProgramState& s = CoordinateState();
  s.programCount = 0;
  for (int16_t n = 1; n <= kProcessCount; ++n) {
    const std::string toolKind = DbSettingsText(n, layout::DbSettingsCells::kProcessToolKindColumn);
    if (s.passCount[static_cast<size_t>(n)] == 0) continue;
    ++s.programCount;
    if (toolKind == kToolKindEndMill) {
      FillSlots(3, 4, 2);
      WriteProcessProgram(n);
    } else if (toolKind == kToolKindDiskCutter) {
      if (s.gearHand == "LH") {
        FillSlots(6, 7, 5);
        WriteProcessProgram(n);
      }
      if (s.gearHand == "RH") {
        FillSlots(9, 10, 8);
        WriteProcessProgram(n);
      }
    }
  }
}

void CollectCoordinateTables(const CoordinateProgramInputs& inputs) {
  for (int16_t n = 1; n <= kProcessCount; ++n) {
    const layout::MachiningProcess& p = ProcessByNumber(n);
    const std::string tab = layout::TabName(p.coordinateSheet);
    if (ProgramFormOf(n) == CoordinateProgramForm::Roughing) CountRoughingRows(tab, p.firstColumn, n);
    else CountCoordinateRows(tab, p.firstColumn, n);
  }
  CoordinateProgramState& s = CoordinateState();
  for (int16_t n = 1; n <= kProcessCount; ++n) {
    s.coordProgramNumber[static_cast<size_t>(n)] = inputs.coordProgramNumber[static_cast<size_t>(n)];
    s.processHeaderText[static_cast<size_t>(n)] = DbSettingsText(n, layout::DbSettingsCells::kProcessToolTextColumn);
  }
  // Any other dialect keeps the numbers of the previous run.
  if (const ControllerFamily* family = FindFamily(inputs.coordDialect)) {
    for (size_t k = 2; k <= 10; ++k) {
      const std::string& typed = inputs.processProgramText[k];
      s.processProgramNumber[k] = family->callsThroughPAddress ? OToP(typed) : typed;
    }
  }
  s.gearHand = vb::CStr(layout::SheetByTab(SheetId::wsAdjustment).Range(kGearHandCell)->GetValue());
}

void CountRoughingRows(const std::string& sheetName, int16_t column, int16_t n) { CountRows(sheetName, column, n, 300); }

void CountCoordinateRows(const std::string& sheetName, int16_t column, int16_t n) { CountRows(sheetName, column, n, 100); }

void WriteProcessProgram(int16_t n) {
  if (n < 1 || n > kProcessCount) return;
  switch (ProgramFormOf(n)) {
    case CoordinateProgramForm::Roughing: WriteRoughingProgram(n); break;
    case CoordinateProgramForm::FlankRoughRoot: WriteFlankRoughRootProgram(n); break;
    case CoordinateProgramForm::FlankFinish: WriteFlankFinishProgram(n); break;
    case CoordinateProgramForm::TipChamfer: WriteTipChamferProgram(n); break;
  }
}

}  // namespace palvex::nc
