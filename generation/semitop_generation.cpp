// The driver of the tip-chamfer run: sheets unprotected, the host's switches off, the old results
// cleared, then the steps, each stopping the run after its message; whatever the way out, the
// switches come back on, "歯先面取り" is selected and the three sheets are protected again.
#include "generation/semitop_generation.h"


#include "generation/generation_sheets.h"
#include "host/guards.h"
#include "layout/sheet_access.h"
#include "runtime/reset_registry.h"

namespace palvex::generation {
namespace {

}  // namespace

SemitopGenerationState& SemitopState() { return ModuleVariables<SemitopGenerationState>(); }

// The run's objects and tables are released when the library is unloaded.
static const ModuleRegistrar kSemitopLifecycle(33, [] {}, [] { SemitopState() = SemitopGenerationState{}; });

void SemitopGeneration::Run(int16_t toolColumn, int16_t resultColumn, int16_t coordColumn, int16_t headAngle) {
  SemitopGenerationState& s = SemitopState();
  s.abortFlag = 0;
  // Restored in reverse order: events and screen updating on, the sheet selected, protection.
  layout::SheetUnprotected generationSheet(layout::SheetByTab(layout::SheetId::wsSemitopGeneration));
  layout::SheetUnprotected resultSheet(layout::SheetByTab(layout::SheetId::wsSemitopResult));
  layout::SheetUnprotected coordinateSheet(layout::SheetByTab(layout::SheetId::wsSemitopCoordinates));
  host::SheetSelectedOnExit select(layout::SheetByTab(layout::SheetId::wsSemitopGeneration));
  host::ScreenUpdatingOff screen;
  host::EventsOff events;

  ClearSemitopResults();
  ReadSemitopInputs(toolColumn);
  if (s.abortFlag == -1) return;
  ComputeChamferPass(headAngle);
  if (s.abortFlag == -1) return;
  ComputeSemitopOutlines(headAngle);
  if (s.abortFlag == -1) return;
  ComputeSemitopToolPositions(headAngle);
  ComputeSemitopChartPolyline();
  WriteSemitopResults(toolColumn, resultColumn, coordColumn);
}

void SemitopGeneration::ClearSemitopResults() {
  // Fixed ranges: the blocks of one pass never reach beyond them.
  layout::SheetByTab(layout::SheetId::wsSemitopCoordinates).Range("B8:G9000")->ClearContents();
  layout::SheetByTab(layout::SheetId::wsSemitopResult).Range("B7:R9000")->ClearContents();
}

void SemitopGeneration::ReverseSemitopPasses() {
  ReversePassTables(SemitopState().tables);
}

}  // namespace palvex::generation
