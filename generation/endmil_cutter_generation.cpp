#include "generation/endmil_cutter_generation.h"

#include <algorithm>

#include "generation/generation_sheets.h"
#include "host/guards.h"
#include "runtime/reset_registry.h"

namespace palvex::generation {
namespace {

host::Worksheet& Tab(const char* tab) { return host::App().ActiveWorkbook().Sheet(tab); }

const GenerationSheetKind* KindOfRun() { return SheetKindOf(GenerationState().sheetKind); }

// The last row holding anything in columns first..first + count - 1, at least `fixedLast`: an
// earlier, longer run may have written beyond the fixed clear range.
int32_t LastRowToClear(host::Worksheet& sheet, int32_t first, int32_t count, int32_t fixedLast) {
  int32_t last = fixedLast;
  const int32_t bottom = sheet.RowsCount();
  for (int32_t c = first; c < first + count; ++c)
    last = std::max(last, sheet.Cells(bottom, c)->End(host::EndDirection::Up)->Row());
  return last;
}

void ClearBlock(host::Worksheet& sheet, int32_t firstRow, int32_t firstColumn, int32_t columns, int32_t fixedLast) {
  const int32_t lastRow = LastRowToClear(sheet, firstColumn, columns, fixedLast);
  sheet.Range(sheet.Cells(firstRow, firstColumn), sheet.Cells(lastRow, firstColumn + columns - 1))->ClearContents();
}

}  // namespace

EndmilCutterGenerationState& GenerationState() { return ModuleVariables<EndmilCutterGenerationState>(); }

// The run's objects and tables are released when the library is unloaded.
static const ModuleRegistrar kGenerationLifecycle(30, [] {}, [] { GenerationState() = EndmilCutterGenerationState{}; });

void EndmilCutterGeneration::UnprotectGenerationSheets() {
  EndmilCutterGenerationState& s = GenerationState();
  s.sheetKind = host::App().ActiveSheet().CodeName();
  const GenerationSheetKind* kind = KindOfRun();
  if (!kind) return;
  Tab(kind->generationTab).Unprotect();
  Tab(kind->resultTab).Unprotect();
  Tab(kind->coordinatesTab).Unprotect();
}

void EndmilCutterGeneration::ProtectGenerationSheets() {
  const GenerationSheetKind* kind = KindOfRun();
  if (!kind) return;
  Tab(kind->generationTab).Select();
  Tab(kind->generationTab).Protect();
  Tab(kind->resultTab).Protect();
  Tab(kind->coordinatesTab).Protect();
}

void EndmilCutterGeneration::ClearToolResults(int16_t resultColumn, int16_t coordColumn) {
  const GenerationSheetKind* kind = KindOfRun();
  if (!kind) return;
  ClearBlock(Tab(kind->coordinatesTab), kCoordinateFirstRow, coordColumn, kCoordinateBlockColumns,
             kCoordinateClearLastRow);
  ClearBlock(Tab(kind->resultTab), kResultFirstRow, resultColumn, kResultBlockColumns, kResultClearLastRow);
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
  host::SheetUnprotected generationSheet(Tab(kind->generationTab));
  host::SheetUnprotected resultSheet(Tab(kind->resultTab));
  host::SheetUnprotected coordinateSheet(Tab(kind->coordinatesTab));
  host::SheetSelectedOnExit select(Tab(kind->generationTab));
  host::ScreenUpdatingOff screen;
  host::EventsOff events;

  ClearToolResults(resultColumn, coordColumn);
  ReadGenerationInputs(toolColumn);
  if (s.abortFlag == -1) return;
  PrepareEffectiveGearAndHob();
  ComputePassGeometry();
  CountTipPasses();
  BuildPassTable(headAngle);
  if (toolColumn == 4) ReversePassTables();
  BuildToolOutlines(headAngle);
  if (s.abortFlag == -1) return;
  CorrectPasses(headAngle);
  BuildPassPositionTable(headAngle);
  BuildGenerationPolyline();
  WriteGenerationResults(toolColumn, resultColumn, coordColumn);
}

}  // namespace palvex::generation
