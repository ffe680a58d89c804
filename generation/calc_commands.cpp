/*
 * Turns a tool number into a tool column, two block columns and a head angle, checks the sheet's
 * input and starts the generation driver if nothing was refused. The values travel in the module
 * state behind CalcCommands(): SetTool writes them and clears the abort flag, the checks raise it
 * to -1, and the commands test it before going on. SetTool must therefore come first. The driver
 * keeps an abort flag of its own in GenerationState(), which these commands do not read.
 */
#include "generation/calc_commands.h"

#include "generation/cell_counts.h"
#include "generation/endmil_cutter_generation.h"
#include "generation/generation_messages.h"
#include "generation/generation_sheets.h"
#include "geometry/presence_flag.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"

namespace palvex::generation {
namespace {

// The refusal reaches the commands only through the flag, so they must test abortFlag after a
// check before going on.
void Fail(const char* reason) {
  ShowMessage(reason, kCalculationStops);
  CalcCommands().abortFlag = -1;
}

// Tool 1 gives columns 3, 2 and 2, tool 3 gives 5, 28 and 14: result blocks start 13 columns
// apart, coordinate blocks 6.
void SetTool(int16_t tool, int16_t headAngle) {
  CalcCommandsState& s = CalcCommands();
  s.toolColumn = static_cast<int16_t>(tool + 2);
  s.resultColumn = static_cast<int16_t>(13 * (tool - 1) + 2);
  s.coordColumn = static_cast<int16_t>(6 * (tool - 1) + 2);
  s.headAngle = headAngle;
  s.abortFlag = 0;
}

void RunDriver() {
  CalcCommandsState& s = CalcCommands();
  EndmilCutterGeneration::Run(s.toolColumn, s.resultColumn, s.coordColumn, s.headAngle);
}

}  // namespace

CalcCommandsState& CalcCommands() { return ModuleVariables<CalcCommandsState>(); }

static const ModuleRegistrar kCalcCommandsLifecycle(31, [] {}, [] { CalcCommands() = CalcCommandsState{}; });

void RunCutterTool(int16_t tool) {
  SetTool(tool, 90);
  CheckToolDataComplete();
  if (CalcCommands().abortFlag == -1) return;
  RunDriver();
  layout::Protect(layout::SheetByTab(kCutterSheets.generation));
}

void RunEndMillTool(int16_t tool) {
  SetTool(tool, 0);
  CalcCommandsState& s = CalcCommands();
  CheckToolDataComplete();
  if (s.abortFlag == -1) return;
  s.abortFlag = 0;
  CheckEndMillForGear(s.toolColumn);
  if (s.abortFlag == -1) return;
  RunDriver();
  layout::Protect(layout::SheetByTab(kEndMillSheets.generation));
}

// An active sheet with any other code name counts as incomplete and is refused too. Success leaves
// abortFlag untouched, so an older -1 stays.
void CheckToolDataComplete() {
  CalcCommandsState& s = CalcCommands();
  const std::string code = host::App().ActiveSheet().CodeName();
  bool complete = false;
  if (code == kEndmilGenerationCode) {
    complete = FilledCells(layout::SheetByTab(kEndMillSheets.generation), s.toolColumn, ToolRow::kFirstDimension,
                           ToolRow::kLastEndMillDimension) == 8;
  } else if (code == kCutterGenerationCode) {
    complete = FilledCells(layout::SheetByTab(kCutterSheets.generation), s.toolColumn, ToolRow::kFirstDimension,
                           ToolRow::kLastCutterDimension) == 9;
  } else if (code == kSemitopGenerationCode) {
    // The tip-chamfer sheet keeps its tool in rows 22 to 29.
    complete = FilledCells(layout::SheetByTab(layout::SheetId::wsSemitopGeneration), s.toolColumn, 22, 29) == 8;
  }
  if (!complete) Fail(kToolDataIncomplete);
}

void CheckEndMillForGear(int16_t column) {
  host::Worksheet& endMill = layout::SheetByTab(kEndMillSheets.generation);
  const std::string flag = layout::TextInCell(endMill, ToolRow::kEquivalentGearFlag, column);
  const double taper = layout::NumberInCell(endMill, ToolRow::kEndMillTaperAngle, column);
  const double helix = layout::NumberInCell(layout::SheetByTab(layout::SheetId::wsHobGeneration),
                                           layout::HobGenerationCells::kHelixAngle);
  // A taper of exactly 0 passes only with helix 0 and a flag other than kPresent. A taper above 0
  // passes with helix 0, or with a helix when the flag is not kAbsent.
  if (taper == 0) {
    if (helix != 0) {
      Fail(kRadiusMillHelical);
    } else if (flag == PresenceFlag::kPresent) {
      Fail(kRadiusMillProfileShift);
    }
  } else if (taper > 0) {
    if (flag == PresenceFlag::kAbsent && helix != 0) Fail(kHelicalWithoutProfileShift);
  } else {
    Fail(kTaperAngleNegative);
  }
}

}  // namespace palvex::generation
