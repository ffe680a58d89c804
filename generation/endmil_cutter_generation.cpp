/*
 * Drives one finishing run for a tool column, from clearing the old blocks to writing the new
 * results, and holds the state its steps share. Run identifies the active sheet, lifts the
 * protection of its three sheets and then calls the steps in a fixed order; they hand data on
 * through GenerationState(), not through return values. Clearing and protecting find their sheets
 * by the recorded sheetKind, so that must be set before either is called.
 */
#include "generation/endmil_cutter_generation.h"

#include <algorithm>

#include "generation/cell_counts.h"
#include "generation/generation_sheets.h"
#include "host/guards.h"
#include "layout/sheet_access.h"
#include "runtime/reset_registry.h"

namespace palvex::generation {
namespace {

const GenerationSheetKind* KindOfRun() { return SheetKindOf(GenerationState().sheetKind); }

// Down to the fixed last row, or further where an earlier, longer run wrote beyond it.
void ClearBlock(host::Worksheet& sheet, int32_t firstRow, int32_t firstColumn, int32_t columns, int32_t fixedLast) {
  // LastUsedRow gives 0 for an empty block, so the fixed row then decides. With a fixed row of 100
  // and old data down to 140, the clearing goes to 140.
  const int32_t lastRow = std::max(fixedLast, LastUsedRow(sheet, firstColumn, columns));
  sheet.Range(sheet.Cells(firstRow, firstColumn), sheet.Cells(lastRow, firstColumn + columns - 1))->ClearContents();
}

}  // namespace

EndmilCutterGenerationState& GenerationState() { return ModuleVariables<EndmilCutterGenerationState>(); }

// The run's objects and tables are released when the library is unloaded.
static const ModuleRegistrar kGenerationLifecycle(30, [] {}, [] { GenerationState() = EndmilCutterGenerationState{}; });

// The active sheet's code name is recorded even when it is no generation sheet;
// ProtectGenerationSheets and ClearToolResults then find no kind and do nothing.
void EndmilCutterGeneration::UnprotectGenerationSheets() {
  EndmilCutterGenerationState& s = GenerationState();
  s.sheetKind = host::App().ActiveSheet().CodeName();
  const GenerationSheetKind* kind = KindOfRun();
  if (!kind) return;
  layout::SheetByTab(kind->generation).Unprotect();
  layout::SheetByTab(kind->result).Unprotect();
  layout::SheetByTab(kind->coordinates).Unprotect();
}

// Works on the sheets of the recorded kind, whichever sheet is active now, and selects the
// generation sheet.
void EndmilCutterGeneration::ProtectGenerationSheets() {
  const GenerationSheetKind* kind = KindOfRun();
  if (!kind) return;
  layout::SheetByTab(kind->generation).Select();
  layout::Protect(layout::SheetByTab(kind->generation));
  layout::Protect(layout::SheetByTab(kind->result));
  layout::Protect(layout::SheetByTab(kind->coordinates));
}

void EndmilCutterGeneration::ClearToolResults(int16_t resultColumn, int16_t coordColumn) {
  const GenerationSheetKind* kind = KindOfRun();
  if (!kind) return;
  ClearBlock(layout::SheetByTab(kind->coordinates), kCoordinateFirstRow, coordColumn, kCoordinateBlockColumns,
             kCoordinateClearLastRow);
  ClearBlock(layout::SheetByTab(kind->result), kResultFirstRow, resultColumn, kResultBlockColumns, kResultClearLastRow);
}

void EndmilCutterGeneration::Run(int16_t toolColumn, int16_t resultColumn, int16_t coordColumn, int16_t headAngle) {
  EndmilCutterGenerationState& s = GenerationState();
  s.abortFlag = 0;
  // Without a generation sheet active there is no tool kind: refuse before touching anything.
  const GenerationSheetKind* kind = SheetKindOf(host::App().ActiveSheet().CodeName());
  if (!kind) {
    s.abortFlag = -1;
    return;
  }
  s.sheetKind = kind->codeName;

  // Restored in reverse order on every exit: events and screen updating on, the generation
  // sheet selected, the three sheets protected.
  layout::SheetUnprotected generationSheet(layout::SheetByTab(kind->generation));
  layout::SheetUnprotected resultSheet(layout::SheetByTab(kind->result));
  layout::SheetUnprotected coordinateSheet(layout::SheetByTab(kind->coordinates));
  host::SheetSelectedOnExit select(layout::SheetByTab(kind->generation));
  host::ScreenUpdatingOff screen;
  host::EventsOff events;

  // Old results go before the inputs are read, so a run that stops at either abort test below
  // leaves no stale results of this tool behind.
  ClearToolResults(resultColumn, coordColumn);
  ReadGenerationInputs(toolColumn);
  if (s.abortFlag == -1) return;
  PrepareEffectiveGearAndHob();
  ComputePassGeometry();
  CountTipPasses();
  BuildPassTable(headAngle);
  // Column 4 is tool 2 of either sheet, since the commands pass tool + 2. The outline and
  // correction steps follow with the tables already reversed.
  if (toolColumn == 4) ReversePassTables();
  BuildToolOutlines(headAngle);
  if (s.abortFlag == -1) return;
  CorrectPasses(headAngle);
  BuildPassPositionTable(headAngle);
  BuildGenerationPolyline();
  WriteGenerationResults(toolColumn, resultColumn, coordColumn);
}

}  // namespace palvex::generation
