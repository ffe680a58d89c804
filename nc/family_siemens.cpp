// The SIEMENS family: programs named in a ";" line, EXTCALL of every program, the beginning of
// processing called by its declared name, comments behind " ; ", "M17" at the end; the main
// program carries no program comment.
#include "nc/main_program.h"
#include "nc/main_program_steps.h"
#include "runtime/vb_strings.h"

namespace palvex::nc {
namespace {

constexpr const char* kProgramEnd = "M17";

std::string ToolCall(const MainProgramRun& run, int16_t k, const std::string& tilt, const char* code) {
  const ProcessRowTables& rows = run.Rows();
  const size_t i = static_cast<size_t>(k);
  return run.PP(3) + "(\"" + rows.rowToolNumber[i] + "\"," + tilt + "," + rows.rowSpeed[i] + "," + code + ")";
}

constinit const ParameterComments kSiemensParameterComments{
    " ; (NUMBER OF TEETH)",
    " ; (OUTSIDE DIAMETER)",
    " ;(LEAD SPUR=0 LH=+ RH=- )",
    " ; (Z POSITION + )",
    " ; (Z POSITION - )",
    "=0.000 ; (AXIS NORMAL ADDENDUM MODIFICATION ADUSTMENT AMOUNT)",
    " ; (X ADUSTMENT COEFFICIENT)",
    " ; (Y ADUSTMENT COEFFICIENT)",
    "=0.000 ; (C ADUSTMENT AMOUNT)",
    " ; (CROWNING RADIUS LEFT)",
    " ; (CROWNING X ADUSTMENT LEFT)",
    " ; (CROWNING RADIUS RIGHT)",
    " ; (CROWNING X  ADUSTMENT RIGHT)",
    " ; (LEAD LEFT LH=+ RH=- )",
    " ; (LEAD C ADUSTMENT LEFT)",
    " ; (LEAD RIGHT LH=+ RH=- )",
    " ; (LEAD C ADUSTMENT RIGHT)",
    " ; (PRESSURE ANGLE ADUSTMENT LEFT)",
    " ; (PRESSURE ANGLE ADUSTMENT RIGHT)",
    " ; (START NUNBER TOOTH)",
    " ; (PROCESSING NUMBER OF TEETH   - =PITCH STABILIZATION ON)",
    " ; (HELICAL ANGLE)",
};

}  // namespace

constinit const ControllerFamily kSiemensFamily{
    .dialects = {"SIEMENS", nullptr},
    .callsThroughPAddress = false,

    .subProgramHeader = {[](const std::string& number, const std::string&) { return ";" + number; }, nullptr},
    .commentLead = ";",
    .callWord = "EXTCALL(\"",
    .callClose = "\")",
    .returnWord = "M17",
    // A bracket behind a number would be read as arithmetic: comments stand behind ";".
    .comment = [](const std::string& text) { return " ; (" + text + ")"; },
    .separator = nullptr,

    // The header is the number behind its ";".
    .calledNumber = [](const std::string& call) { return call; },
    .headerNumber = [](const std::string& header) { return vb::Len(header) > 1 ? vb::Mid(header, 2) : std::string(); },

    .callNotes = nullptr,
    .mainHead =
        [](const MainProgramRun& run, ProgramLines& out) {
          out.Line(";" + run.Inputs().mainProgramNumber);
          out.Line("EXTERN " + run.PP(3) + "(STRING[20], REAL, REAL, REAL)");
          out.Line(run.Call(run.PP(1), nullptr));
          out.Blank();
        },
    .assign = "=",
    .parameterComments = &kSiemensParameterComments,
    .optionalStop = "M01",

    .title = {";(", ")"},
    .diameterComment = " ; (DISK CUTTER DIA) ",
    .endMillPrintsTilt = false,
    .endMillToolLines =
        [](const MainProgramRun& run, int16_t k, ProgramLines& out) { out.Line(ToolCall(run, k, "0.0", "154")); },
    .diskCutterToolLines =
        [](const MainProgramRun& run, int16_t k, ProgramLines& out) { out.Line(ToolCall(run, k, run.Tilt(k), "107")); },
    .otherToolLines = BlankToolRow,
    .labelWord = "N",
    .exitTest = {"IF ", "==-1 GOTO N"},  // IF #511==-1 GOTO N2
    .callsByFileName = true,
    .subProgramsInline = false,
    .jumpWord = "GOTO N",  // GOTO N1

    .mainEnd = [](const MainProgramRun&, ProgramLines& out) { out.Line(kProgramEnd); },

    .ownsMainHead = [](const std::string& firstLine) { return !firstLine.empty() && firstLine.front() == ';'; },
    .mainProgramEnd = [](const std::string&) { return std::string(kProgramEnd); },
    .namingLineBelowHead = 0,
};

void WriteMainProgramSiemens(MainProgramInputs& inputs, int16_t& failed) {
  WriteMainProgram(kSiemensFamily, inputs, failed);
}

}  // namespace palvex::nc
