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
  out.Line(f.title(run, k));
  if (rows.rowToolKind[i] == kToolKindEndMill) f.endMillToolLines(run, k, out);
  else if (rows.rowToolKind[i] == kToolKindDiskCutter) f.diskCutterToolLines(run, k, out);
  else f.otherToolLines(run, k, out);
  out.Line(f.label(2 * k - 1));
  out.Line(f.sequenceDecisionCall(run));
  out.Line(run.V(12) + f.assign + run.V(9) + "*" + run.V(11) + "-" + run.V(29));
  out.Line(f.exitTest(run, 2 * k));
  out.Separator(f.separator);
  out.Line(run.V(16) + f.assign + rows.rowFeed[i] + f.comment("FEED RATE"));
  if (!f.coordinateCall || run.Inputs().integratedOutput == -1) {
    out.Separator(f.separator);
    if (!CopyCoordinateProgramLines(k, out)) return false;
    out.Separator(f.separator);
  } else {
    out.Line(f.coordinateCall(run, k));
  }
  out.Line(f.jumpBack(2 * k - 1));
  out.Line(f.label(2 * k));
  out.Line(f.endOfProcessingCall(run));
  out.Line(f.optionalStop);
  out.Separator(f.separator);
  return true;
}

}  // namespace

void WriteMainProgram(const ControllerFamily& family, MainProgramInputs& inputs, int16_t& failed) {
  MainProgramRun run(inputs, family);
  ProgramLines& out = run.Out();
  family.mainHead(run, out);
  run.WriteParameterBlock();
  out.Line(family.precalculationCall(run));
  out.Line(family.optionalStop);
  out.Separator(family.separator);
  for (int16_t k = 1; k <= run.Rows().processRowCount; ++k) {
    if (!WriteProcessBlock(family, run, k)) {
      failed = -1;
      return;
    }
  }
  out.Line(family.endOfProgramCall(run));
  family.mainEnd(run, out);
}

}  // namespace palvex::nc
