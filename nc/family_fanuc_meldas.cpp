// The FANUC MELDAS family, which the Kashifuji controllers share: programs called through the
// address P, comments in brackets, "M99" returns, G65 for the beginning of processing and "M30"
// at the end.
#include "geometry/geometry_helpers.h"
#include "nc/main_program.h"
#include "nc/main_program_steps.h"

namespace palvex::nc {
namespace {

constexpr const char* kProgramEnd = "M30";

std::string InBrackets(const std::string& text) { return "(" + text + ")"; }

std::string ToolCall(const MainProgramRun& run, int16_t k, const std::string& tilt) {
  const ProcessRowTables& rows = run.Rows();
  const size_t i = static_cast<size_t>(k);
  return "G65" + run.PP(3) + rows.rowToolNumber[i] + rows.rowOffsetNumber[i] + "B" + tilt + "S" + rows.rowSpeed[i] +
         "(BEGINNING OF PROCESSING)";
}

}  // namespace

constinit const CallNotes kBracketCallNotes{
    .beginningOfProgram = "(BEGINNING OF PROGRAM)",
    .precalculation = "(PRECALCULATION) ",
    .sequenceDecision = "(TOOTH PROCESS SEQUENCE DECISION)",
    .endOfProcessing = "(END OF PROCESSING)",
    .endOfProgram = "(END OF PROGRAM)",
};

constinit const ParameterComments kBracketParameterComments{
    "(NUMBER OF TEETH)",
    "(OUTSIDE DIAMETER)",
    "(LEAD SPUR=0 LH=+ RH=-)",
    "(Z POSITION +)",
    "(Z POSITION -) ",
    "=0.000(AXIS NORMAL ADDENDUM MODIFICATION ADUSTMENT AMOUNT) ",
    "(X ADUSTMENT COEFFICIENT)",
    "(Y ADUSTMENT COEFFICIENT)",
    "=0.000(C ADUSTMENT AMOUNT)",
    "(CROWNING RADIUS LEFT)",
    "(CROWNING X  ADUSTMENT LEFT)",
    "(CROWNING RADIUS RIGHT)",
    "(CROWNING X  ADUSTMENT RIGHT)",
    "(LEAD LEFT LH=+ RH=-)",
    "(LEAD C ADUSTMENT LEFT)",
    "(LEAD RIGHT LH=+ RH=-) ",
    "(LEAD C ADUSTMENT RIGHT) ",
    "(PRESSURE ANGLE ADUSTMENT LEFT)",
    "(PRESSURE ANGLE ADUSTMENT RIGHT)",
    "(START NUNBER TOOTH)",
    "(PROCESSING NUMBER OF TEETH   - =PITCH STABILIZATION ON )",
    "(HELICAL ANGLE) ",
};

constinit const ControllerFamily kFanucMeldasFamily{
    .dialects = {"FANUC MELDAS", "Kashifuji"},
    .callsThroughPAddress = true,

    .subProgramHeader = {[](const std::string& number, const std::string& toolText) {
                           return number + InBrackets(toolText);
                         },
                         nullptr},
    .commentLead = "",
    .callWord = "M98",
    .callClose = "",
    .returnWord = "M99",
    .comment = InBrackets,
    .separator = nullptr,

    // The call names "P1234", the header "O1234(...)".
    .calledNumber = [](const std::string& call) { return GeometryHelpers::NcWordText(call, "P"); },
    .headerNumber = [](const std::string& header) { return GeometryHelpers::NcWordText(header, "O"); },

    .callNotes = &kBracketCallNotes,
    .mainHead =
        [](const MainProgramRun& run, ProgramLines& out) {
          out.Line(run.Inputs().mainProgramNumber + InBrackets(run.Inputs().programComment));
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
    .exitTest = {"IF[", "EQ-1]GOTO"},  // IF[#511EQ-1]GOTO2
    .callsByFileName = false,
    .subProgramsInline = false,
    .jumpWord = "GOTO",  // GOTO1

    .mainEnd = [](const MainProgramRun&, ProgramLines& out) { out.Line(kProgramEnd); },

    .ownsMainHead = nullptr,
    .mainProgramEnd = [](const std::string&) { return std::string(kProgramEnd); },
    .namingLineBelowHead = 0,
};

void WriteMainProgramMacroB(MainProgramInputs& inputs, int16_t& failed) {
  WriteMainProgram(kFanucMeldasFamily, inputs, failed);
}

}  // namespace palvex::nc
