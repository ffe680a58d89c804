// The main program in the HEIDENHAIN form: framed by BEGIN PGM / END PGM, "CALL PGM " calls,
// LBL labels and FN 9 jumps; the coordinate sub-programs always stand inline.
#include "nc/main_program.h"
#include "nc/main_program_steps.h"
#include "nc/nc_processes.h"
#include "nc/program_ends.h"

namespace palvex::nc {
namespace {
std::string CallPgm(const std::string& program) { return "CALL PGM " + program; }
}  // namespace

void WriteMainProgramHeidenhain(MainProgramInputs& inputs, int16_t& failed) {
  MainProgramRun run(inputs, ProgramFamily::Heidenhain, true);
  const ProcessRowTables& rows = run.Rows();
  const MainProgramInputs& in = run.Inputs();
  run.Put(3, kHeidenhainProgramBegin + in.mainProgramNumber + " MM");
  run.Put(4, "* - " + in.programComment);
  run.Put(5, CallPgm(run.PP(1)));
  run.Put(6, ";");
  run.WriteParameterBlock(7);
  run.Put(31, CallPgm(run.PP(2)));
  run.Put(32, "M1");
  run.Put(33, ";");
  run.mainRow = 33;

  for (int16_t k = 1; k <= rows.processRowCount; ++k) {
    const size_t i = static_cast<size_t>(k);
    int32_t r = run.mainRow;
    run.Put(r + 1, "* - " + rows.rowToolText[i]);
    const std::string tiltLine = "Q552 =" + run.Tilt(k) + " ;TILT ANGLE";
    if (rows.rowToolKind[i] == kToolKindEndMill) {
      run.Put(r + 2, tiltLine);
      r += 2;
    } else if (rows.rowToolKind[i] == kToolKindDiskCutter) {
      run.Put(r + 2, run.V(33) + "=" + run.Diameter(k) + " ;DISK CUTTER DIA");
      run.Put(r + 3, tiltLine);
      r += 3;
    } else {
      // An unknown tool kind gets neither tilt nor diameter, and its title row stays.
      r += 1;
    }
    run.Put(r + 1, "TOOL CALL \"" + rows.rowToolNumber[i] + "\" Z S" + rows.rowSpeed[i]);
    run.Put(r + 2, CallPgm(run.PP(3)));
    run.Put(r + 3, "LBL " + IntText(2 * k - 1));
    run.Put(r + 4, CallPgm(run.PP(4)));
    run.Put(r + 5, run.V(12) + " =" + run.V(9) + "*" + run.V(11) + "-" + run.V(29));
    run.Put(r + 6, "FN 9: IF " + run.V(11) + " EQU -1 GOTO LBL " + IntText(2 * k));
    run.Put(r + 7, ";");
    run.Put(r + 8, run.V(16) + " =" + rows.rowFeed[i] + " ;FEED RATE");
    run.Put(r + 9, ";");
    run.mainRow = static_cast<int16_t>(r);
    run.Advance(9);
    int16_t count = rows.processRowCount;
    CopyCoordinateProgramIntoMain(run.mainRow, k, count, failed);
    if (failed == -1) return;
    const int32_t m = run.mainRow;
    run.Put(m, ";");
    run.Put(m + 1, "FN 9: IF +0 EQU +0 GOTO LBL " + IntText(2 * k - 1));
    run.Put(m + 2, "LBL " + IntText(2 * k));
    run.Put(m + 3, CallPgm(run.PP(5)));
    run.Put(m + 4, "M1");
    run.Put(m + 5, ";");
    run.Advance(5);
  }

  run.Put(run.mainRow + 1, CallPgm(run.PP(6)));
  run.Put(run.mainRow + 2, "M31 M2");
  run.Put(run.mainRow + 3, kHeidenhainProgramEnd + in.mainProgramNumber + " MM");
}

}  // namespace palvex::nc
