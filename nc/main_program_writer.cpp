// The order of the lines of every main program; the words are the family's.
#include "nc/main_program_steps.h"
#include "nc/nc_processes.h"

namespace palvex::nc {
namespace {

// The block of process row k: a loop of the tooth process that label 2k - 1 opens and the exit
// test leaves for label 2k. False when the row's sub-program was to be copied and is missing.
bool WriteProcessBlock(const ControllerFamily& f, MainProgramRun& run, int16_t k) {
  ProgramLines& out = run.Out();
  const ProcessRowTables& rows = run.Rows();
  const size_t i = static_cast<size_t>(k);
  out.Line(f.title[0] + rows.rowToolText[i] + f.title[1]);
  if (rows.rowToolKind[i] == kToolKindEndMill) {
    f.endMillToolLines(run, k, out);
  } else if (rows.rowToolKind[i] == kToolKindDiskCutter) {
    out.Line(run.V(33) + "=" + run.Diameter(k) + f.diameterComment);
    f.diskCutterToolLines(run, k, out);
  } else {
    f.otherToolLines(run, k, out);
  }
  out.Line(f.labelWord + IntText(2 * k - 1));
  out.Line(run.Call(run.PP(4), &CallNotes::sequenceDecision));
  out.Line(run.V(12) + f.assign + run.V(9) + "*" + run.V(11) + "-" + run.V(29));
  out.Line(f.exitTest[0] + run.V(11) + f.exitTest[1] + IntText(2 * k));
  out.Separator(f.separator);
  out.Line(run.V(16) + f.assign + rows.rowFeed[i] + f.comment("FEED RATE"));
  if (f.subProgramsInline || run.Inputs().integratedOutput == -1) {
    out.Separator(f.separator);
    if (!CopyCoordinateProgramLines(k, out)) return false;
    out.Separator(f.separator);
  } else {
    const std::string& program = rows.rowCoordProgram[i];
    out.Line(run.Call(f.callsByFileName ? program + "." + run.Inputs().subProgramExtension : program, nullptr));
  }
  out.Line(f.jumpWord + IntText(2 * k - 1));
  out.Line(f.labelWord + IntText(2 * k));
  out.Line(run.Call(run.PP(5), &CallNotes::endOfProcessing));
  out.Line(f.optionalStop);
  out.Separator(f.separator);
  return true;
}

}  // namespace

void BlankToolRow(const MainProgramRun&, int16_t, ProgramLines& out) { out.Blank(); }

void WriteMainProgram(const ControllerFamily& family, MainProgramInputs& inputs, int16_t& failed) {
  MainProgramRun run(inputs, family);
  ProgramLines& out = run.Out();
  family.mainHead(run, out);
  run.WriteParameterBlock();
  out.Line(run.Call(run.PP(2), &CallNotes::precalculation));
  out.Line(family.optionalStop);
  out.Separator(family.separator);
  for (int16_t k = 1; k <= run.Rows().processRowCount; ++k) {
    if (!WriteProcessBlock(family, run, k)) {
      failed = -1;
      return;
    }
  }
  out.Line(run.Call(run.PP(6), &CallNotes::endOfProgram));
  family.mainEnd(run, out);
}

}  // namespace palvex::nc
