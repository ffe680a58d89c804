// The main program in the FANUC MELDAS / Kashifuji form: M98 calls, G65 for the beginning of
// processing, "M30" at the end.
#include "nc/main_program.h"
#include "nc/main_program_steps.h"
#include "nc/program_ends.h"

namespace palvex::nc {

void WriteMainProgramMacroB(MainProgramInputs& inputs, int16_t& failed) {
  MainProgramRun run(inputs, ProgramFamily::MacroB, false);
  const ProcessRowTables& rows = run.Rows();
  const MainProgramInputs& in = run.Inputs();
  run.Put(3, in.mainProgramNumber + "(" + in.programComment + ")");
  run.Put(4, "M98" + run.PP(1) + "(BEGINNING OF PROGRAM)");
  run.WriteParameterBlock(5);
  run.Put(29, "M98" + run.PP(2) + "(PRECALCULATION) ");
  run.Put(30, "M01");
  run.mainRow = 31;

  auto toolCall = [&run, &rows](int16_t k, const std::string& tilt) {
    const size_t i = static_cast<size_t>(k);
    return "G65" + run.PP(3) + rows.rowToolNumber[i] + rows.rowOffsetNumber[i] + "B" + tilt + "S" + rows.rowSpeed[i] +
           "(BEGINNING OF PROCESSING)";
  };
  LoopBlockWords words = BracketCommentWords(run, "M98");
  words.endMillToolCall = [toolCall](int16_t k) { return toolCall(k, "0.0"); };
  words.diskToolCall = [toolCall, &run](int16_t k) { return toolCall(k, run.Tilt(k)); };
  words.exitTest = [&run](int32_t label) { return "IF[" + run.V(11) + "EQ-1]GOTO" + IntText(label); };
  words.jumpBack = [](int32_t label) { return "GOTO" + IntText(label); };
  if (!WriteLoopBlocks(run, words, failed)) return;

  run.Put(run.mainRow + 1, "M98" + run.PP(6) + "(END OF PROGRAM)");
  run.Put(run.mainRow + 2, kMacroBProgramEnd);
}

}  // namespace palvex::nc
