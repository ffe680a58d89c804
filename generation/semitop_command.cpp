// The calculate command of "歯先面取り", one of the calculate commands of the generation sheets.
#include "generation/calc_commands.h"
#include "generation/generation_sheets.h"
#include "generation/semitop_generation.h"
#include "host/application.h"
#include "layout/sheet_access.h"

namespace palvex::generation {

void RunSemitopTool() {
  CalcCommandsState& s = CalcCommands();
  s.toolColumn = 3;
  s.resultColumn = 2;
  s.coordColumn = 2;
  s.headAngle = 0;
  s.abortFlag = 0;
  CheckToolDataComplete();
  if (s.abortFlag == -1) return;
  SemitopGeneration::Run(s.toolColumn, s.resultColumn, s.coordColumn, s.headAngle);
  layout::Protect(layout::SheetByTab(layout::SheetId::wsSemitopGeneration));
}

}  // namespace palvex::generation
