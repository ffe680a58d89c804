// The main program in the OSP form: "CALL " with named arguments, labels jumped to as "N",
// "M02" at the end.
#include "nc/main_program.h"
#include "nc/main_program_steps.h"
#include "nc/program_ends.h"

namespace palvex::nc {

void WriteMainProgramOsp(MainProgramInputs& inputs, int16_t& failed) {
  MainProgramRun run(inputs, ProgramFamily::Osp, false);
  const ProcessRowTables& rows = run.Rows();
  const MainProgramInputs& in = run.Inputs();
  run.Put(3, kOspProgramHead);
  run.Put(4, "G136");
  run.Put(5, "(" + in.mainProgramNumber + ")");
  run.Put(6, "(" + in.programComment + ")");
  run.Put(7, "CALL " + run.PP(1) + "(BEGINNING OF PROGRAM)");
  run.WriteParameterBlock(8);
  run.Put(32, "CALL " + run.PP(2) + "(PRECALCULATION) ");
  run.Put(33, "M01");
  run.mainRow = 34;

  auto toolCall = [&run, &rows](int16_t k, const std::string& tilt) {
    const size_t i = static_cast<size_t>(k);
    return "CALL " + run.PP(3) + " TOOL=" + rows.rowToolNumber[i] + " TILT=" + tilt + " SPIN=" + rows.rowSpeed[i] +
           "(BEGINNING OF PROCESSING)";
  };
  LoopBlockWords words = BracketCommentWords(run, "CALL ");
  words.endMillToolCall = [toolCall](int16_t k) { return toolCall(k, "0.0"); };
  words.diskToolCall = [toolCall, &run](int16_t k) { return toolCall(k, run.Tilt(k)); };
  words.exitTest = [&run](int32_t label) { return "IF[" + run.V(11) + " EQ -1]GOTO N" + IntText(label); };
  words.jumpBack = [](int32_t label) { return "GOTO N" + IntText(label); };
  if (!WriteLoopBlocks(run, words, failed)) return;

  run.Put(run.mainRow + 1, "CALL " + run.PP(6) + "(END OF PROGRAM)");
  run.Put(run.mainRow + 2, kOspProgramEnd);
}

}  // namespace palvex::nc
