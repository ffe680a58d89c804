// The main program in the SIEMENS form: EXTCALL of every program, the beginning of processing
// called by its declared name, "M17" at the end; no program comment.
#include "nc/main_program.h"
#include "nc/main_program_steps.h"
#include "nc/program_ends.h"

namespace palvex::nc {
namespace {
std::string ExtCall(const std::string& program) { return "EXTCALL(\"" + program + "\")"; }
}  // namespace

void WriteMainProgramSiemens(MainProgramInputs& inputs, int16_t& failed) {
  MainProgramRun run(inputs, ProgramFamily::Siemens, false);
  const ProcessRowTables& rows = run.Rows();
  const MainProgramInputs& in = run.Inputs();
  run.Put(3, ";" + in.mainProgramNumber);
  run.Put(4, "EXTERN " + run.PP(3) + "(STRING[20], REAL, REAL, REAL)");
  run.Put(5, ExtCall(run.PP(1)));
  run.WriteParameterBlock(7);
  run.Put(31, ExtCall(run.PP(2)));
  run.Put(32, "M01");
  const std::string extension = in.subProgramExtension;
  run.mainRow = 33;

  auto toolCall = [&run, &rows](int16_t k, const std::string& tilt, const char* code) {
    const size_t i = static_cast<size_t>(k);
    return run.PP(3) + "(\"" + rows.rowToolNumber[i] + "\"," + tilt + "," + rows.rowSpeed[i] + "," + code + ")";
  };
  LoopBlockWords words;
  words.title = [&rows](int16_t k) { return ";(" + rows.rowToolText[static_cast<size_t>(k)] + ")"; };
  words.endMillToolCall = [toolCall](int16_t k) { return toolCall(k, "0.0", "154"); };
  words.diameterLine = [&run](int16_t k) { return run.V(33) + "=" + run.Diameter(k) + " ; (DISK CUTTER DIA) "; };
  words.diskToolCall = [toolCall, &run](int16_t k) { return toolCall(k, run.Tilt(k), "107"); };
  words.sequenceDecision = [&run] { return ExtCall(run.PP(4)); };
  words.exitTest = [&run](int32_t label) { return "IF " + run.V(11) + "==-1 GOTO N" + IntText(label); };
  words.feedLine = [&run, &rows](int16_t k) {
    return run.V(16) + "=" + rows.rowFeed[static_cast<size_t>(k)] + " ; (FEED RATE)";
  };
  words.coordinateCall = [&rows, extension](int16_t k) {
    return ExtCall(rows.rowCoordProgram[static_cast<size_t>(k)] + "." + extension);
  };
  words.jumpBack = [](int32_t label) { return "GOTO N" + IntText(label); };
  words.endOfProcessing = [&run] { return ExtCall(run.PP(5)); };
  if (!WriteLoopBlocks(run, words, failed)) return;

  run.Put(run.mainRow + 1, ExtCall(run.PP(6)));
  run.Put(run.mainRow + 2, kSiemensProgramEnd);
}

}  // namespace palvex::nc
