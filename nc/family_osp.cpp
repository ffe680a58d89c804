// The OSP family: programs named in brackets below the head "G140", "CALL " with named
// arguments, labels jumped to as "N", "RTS" returns and "M02" at the end.
#include "nc/main_program.h"
#include "nc/main_program_steps.h"

namespace palvex::nc {
namespace {

constexpr const char* kProgramHead = "G140";
constexpr const char* kProgramEnd = "M02";

std::string InBrackets(const std::string& text) { return "(" + text + ")"; }

std::string ToolCall(const MainProgramRun& run, int16_t k, const std::string& tilt) {
  const ProcessRowTables& rows = run.Rows();
  const size_t i = static_cast<size_t>(k);
  return "CALL " + run.PP(3) + " TOOL=" + rows.rowToolNumber[i] + " TILT=" + tilt + " SPIN=" + rows.rowSpeed[i] +
         "(BEGINNING OF PROCESSING)";
}

}  // namespace

constinit const ControllerFamily kOspFamily{
    .dialects = {"OSP", nullptr},
    .callsThroughPAddress = false,

    .subProgramHeader = {[](const std::string& number, const std::string&) { return InBrackets(number); },
                         [](const std::string&, const std::string& toolText) { return InBrackets(toolText); }},
    .commentLead = "",
    .callWord = "CALL ",
    .callClose = "",
    .returnWord = "RTS",
    .comment = InBrackets,
    .separator = nullptr,

    // The header is the number in brackets.
    .calledNumber = InBrackets,
    .headerNumber = [](const std::string& header) { return header; },

    .callNotes = &kBracketCallNotes,
    .mainHead =
        [](const MainProgramRun& run, ProgramLines& out) {
          out.Line(kProgramHead);
          out.Line("G136");
          out.Line(InBrackets(run.Inputs().mainProgramNumber));
          out.Line(InBrackets(run.Inputs().programComment));
          out.Line(run.Call(run.PP(1), &CallNotes::beginningOfProgram));
        },
    .assign = "=",
    .parameterComments = &kBracketParameterComments,
    .optionalStop = "M01",

    .title = {"(", ")"},
    .diameterComment = "(DISK CUTTER DIA) ",
    .endMillPrintsTilt = false,
    .endMillToolLines = [](const MainProgramRun& run, int16_t k, ProgramLines& out) { out.Line(ToolCall(run, k, "0.0")); },
    .diskCutterToolLines =
        [](const MainProgramRun& run, int16_t k, ProgramLines& out) { out.Line(ToolCall(run, k, run.Tilt(k))); },
    .otherToolLines = BlankToolRow,
    .labelWord = "N",
    .exitTest = {"IF[", " EQ -1]GOTO N"},  // IF[#511 EQ -1]GOTO N2
    .callsByFileName = false,
    .subProgramsInline = false,
    .jumpWord = "GOTO N",  // GOTO N1

    .mainEnd = [](const MainProgramRun&, ProgramLines& out) { out.Line(kProgramEnd); },

    .ownsMainHead = [](const std::string& firstLine) { return firstLine == kProgramHead; },
    .mainProgramEnd = [](const std::string&) { return std::string(kProgramEnd); },
    // "(number)", below the head and "G136".
    .namingLineBelowHead = 2,
};

void WriteMainProgramOsp(MainProgramInputs& inputs, int16_t& failed) { WriteMainProgram(kOspFamily, inputs, failed); }

}  // namespace palvex::nc
