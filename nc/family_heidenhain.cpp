// The HEIDENHAIN family: the main program framed by BEGIN PGM / END PGM, "CALL PGM " calls, LBL
// labels and FN 9 jumps, comments behind " ;", ";" rows between the steps; the coordinate
// sub-programs always stand inline in the main program.
#include "geometry/geometry_helpers.h"
#include "nc/main_program.h"
#include "nc/main_program_steps.h"

namespace palvex::nc {
namespace {

// The main program is framed by these two, each followed by its number and " MM".
const std::string kProgramBegin = "BEGIN PGM ";
const std::string kProgramEnd = "END PGM ";

// The tool call, then the beginning of processing.
void ToolCall(const MainProgramRun& run, int16_t k, ProgramLines& out) {
  const ProcessRowTables& rows = run.Rows();
  const size_t i = static_cast<size_t>(k);
  out.Line("TOOL CALL \"" + rows.rowToolNumber[i] + "\" Z S" + rows.rowSpeed[i]);
  out.Line(run.Call(run.PP(3), nullptr));
}

// The fixed parameter Q552 holds the tilt when the tool call and the beginning of processing follow.
void TiltAndToolCall(const MainProgramRun& run, int16_t k, ProgramLines& out) {
  out.Line("Q552 =" + run.Tilt(k) + " ;TILT ANGLE");
  ToolCall(run, k, out);
}

constinit const ParameterComments kHeidenhainParameterComments{
    " ;NUMBER OF TEETH",
    " ;OUTSIDE DIAMETER",
    " ;LEAD SPUR=0 LH=+ RH=-",
    " ;Z POSITION +",
    " ;Z POSITION -",
    " =0.000 ;AXIS NORMAL ADDENDUM MODIFICATION ADUSTMENT AMOUNT",
    " ;X ADUSTMENT COEFFICIENT",
    " ;Y ADUSTMENT COEFFICIENT",
    " =0.000 ;C ADUSTMENT AMOUNT",
    " ;CROWNING RADIUS LEFT",
    " ;CROWNING X ADUSTMENT LEFT",
    " ;CROWNING RADIUS RIGHT",
    " ;CROWNING X  ADUSTMENT RIGHT",
    " ;LEAD LEFT LH=+ RH=-",
    " ;LEAD C ADUSTMENT LEFT",
    " ;LEAD RIGHT LH=+ RH=-",
    " ;LEAD C ADUSTMENT RIGHT",
    " ;PRESSURE ANGLE ADUSTMENT LEFT",
    " ;PRESSURE ANGLE ADUSTMENT RIGHT",
    " ;START NUNBER TOOTH",
    " ;PROCESSING NUMBER OF TEETH   - =PITCH STABILIZATION ON",
    " ;HELICAL ANGLE",
};

}  // namespace

constinit const ControllerFamily kHeidenhainFamily{
    .dialects = {"HEIDENHAIN", nullptr},
    .callsThroughPAddress = false,

    .subProgramHeader = {[](const std::string& number, const std::string&) { return number; }, nullptr},
    .commentLead = ":",
    .callWord = "CALL PGM ",
    .callClose = "",
    .returnWord = "M17",
    // A bracket behind a number would be read as arithmetic: comments stand behind ";".
    .comment = [](const std::string& text) { return " ;" + text; },
    .separator = ";",

    // The call names the number as configured, "O1234"; the header carries it with its "O".
    .calledNumber = [](const std::string& call) { return call; },
    .headerNumber =
        [](const std::string& header) {
          const std::string number = GeometryHelpers::NcWordText(header, "O");
          return number.empty() ? std::string() : "O" + number;
        },

    .callNotes = nullptr,
    .mainHead =
        [](const MainProgramRun& run, ProgramLines& out) {
          out.Line(kProgramBegin + run.Inputs().mainProgramNumber + " MM");
          out.Line("* - " + run.Inputs().programComment);
          out.Line(run.Call(run.PP(1), nullptr));
          out.Line(";");
        },
    .assign = " =",
    .parameterComments = &kHeidenhainParameterComments,
    .optionalStop = "M1",

    .title = {"* - ", ""},
    .diameterComment = " ;DISK CUTTER DIA",
    .endMillPrintsTilt = true,
    .endMillToolLines = TiltAndToolCall,
    .diskCutterToolLines = TiltAndToolCall,
    // An unknown tool kind gets neither tilt nor diameter, and its title row stays.
    .otherToolLines = ToolCall,
    .labelWord = "LBL ",
    .exitTest = {"FN 9: IF ", " EQU -1 GOTO LBL "},  // FN 9: IF #511 EQU -1 GOTO LBL 2
    .callsByFileName = false,
    .subProgramsInline = true,
    // A condition that always holds.
    .jumpWord = "FN 9: IF +0 EQU +0 GOTO LBL ",

    .mainEnd =
        [](const MainProgramRun& run, ProgramLines& out) {
          out.Line("M31 M2");
          out.Line(kProgramEnd + run.Inputs().mainProgramNumber + " MM");
        },

    .ownsMainHead = [](const std::string& firstLine) { return firstLine.rfind(kProgramBegin, 0) == 0; },
    .mainProgramEnd = [](const std::string& firstLine) { return kProgramEnd + firstLine.substr(kProgramBegin.size()); },
    .namingLineBelowHead = 0,
};

void WriteMainProgramHeidenhain(MainProgramInputs& inputs, int16_t& failed) {
  WriteMainProgram(kHeidenhainFamily, inputs, failed);
}

}  // namespace palvex::nc
