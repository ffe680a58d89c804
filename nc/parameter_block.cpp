// The parameter block of the main program: the same lines in every dialect, each with the
// comment spelling of its family.
#include <array>

#include "layout/sheets.h"
#include "nc/main_program_steps.h"

namespace palvex::nc {
namespace {

enum class ParameterValue { Teeth, Number, Fixed, One, NegatedTeeth };

struct ParameterLine {
  size_t element;
  ParameterValue kind;
  double NcParameterValues::*value;
  const char* pattern;
  const char* cell;  // of the adjustment sheet, for the message of a value too long
  // FANUC MELDAS, Kashifuji and OSP; SIEMENS; HEIDENHAIN. A fixed line's text holds its "=".
  std::array<const char*, 3> comment;
};

using P = NcParameterValues;
using K = ParameterValue;

// Lines 1..19, then lines 20..22 after a gap.
const std::array<ParameterLine, 22>& ParameterLines() {
  static const std::array<ParameterLine, 22> lines{{
      {0, K::Teeth, nullptr, "", "", {"(NUMBER OF TEETH)", " ; (NUMBER OF TEETH)", " ;NUMBER OF TEETH"}},
      {1, K::Number, &P::outsideDiameter, "0.000", "O10",
       {"(OUTSIDE DIAMETER)", " ; (OUTSIDE DIAMETER)", " ;OUTSIDE DIAMETER"}},
      {2, K::Number, &P::gearLead, "0.0000", "O15",
       {"(LEAD SPUR=0 LH=+ RH=-)", " ;(LEAD SPUR=0 LH=+ RH=- )", " ;LEAD SPUR=0 LH=+ RH=-"}},
      {3, K::Number, &P::zPositionPlus, "0.0", "C7", {"(Z POSITION +)", " ; (Z POSITION + )", " ;Z POSITION +"}},
      {4, K::Number, &P::zPositionMinus, "0.0", "C8", {"(Z POSITION -) ", " ; (Z POSITION - )", " ;Z POSITION -"}},
      {5, K::Fixed, nullptr, "", "",
       {"=0.000(AXIS NORMAL ADDENDUM MODIFICATION ADUSTMENT AMOUNT) ",
        "=0.000 ; (AXIS NORMAL ADDENDUM MODIFICATION ADUSTMENT AMOUNT)",
        " =0.000 ;AXIS NORMAL ADDENDUM MODIFICATION ADUSTMENT AMOUNT"}},
      {6, K::Number, &P::xAdjustCoefficient, "0.0000", "O23",
       {"(X ADUSTMENT COEFFICIENT)", " ; (X ADUSTMENT COEFFICIENT)", " ;X ADUSTMENT COEFFICIENT"}},
      {7, K::Number, &P::yAdjustCoefficient, "0.0000", "O24",
       {"(Y ADUSTMENT COEFFICIENT)", " ; (Y ADUSTMENT COEFFICIENT)", " ;Y ADUSTMENT COEFFICIENT"}},
      {8, K::Fixed, nullptr, "", "",
       {"=0.000(C ADUSTMENT AMOUNT)", "=0.000 ; (C ADUSTMENT AMOUNT)", " =0.000 ;C ADUSTMENT AMOUNT"}},
      {17, K::Number, &P::crowningRadiusLeft, "0.0000", "G15",
       {"(CROWNING RADIUS LEFT)", " ; (CROWNING RADIUS LEFT)", " ;CROWNING RADIUS LEFT"}},
      {18, K::Number, &P::crowningXAdjustLeft, "0.0000", "G16",
       {"(CROWNING X  ADUSTMENT LEFT)", " ; (CROWNING X ADUSTMENT LEFT)", " ;CROWNING X ADUSTMENT LEFT"}},
      {19, K::Number, &P::crowningRadiusRight, "0.0000", "G17",
       {"(CROWNING RADIUS RIGHT)", " ; (CROWNING RADIUS RIGHT)", " ;CROWNING RADIUS RIGHT"}},
      {20, K::Number, &P::crowningXAdjustRight, "0.0000", "G18",
       {"(CROWNING X  ADUSTMENT RIGHT)", " ; (CROWNING X  ADUSTMENT RIGHT)", " ;CROWNING X  ADUSTMENT RIGHT"}},
      {21, K::Number, &P::leadLeft, "0.0000", "G19",
       {"(LEAD LEFT LH=+ RH=-)", " ; (LEAD LEFT LH=+ RH=- )", " ;LEAD LEFT LH=+ RH=-"}},
      {22, K::Number, &P::leadCAdjustLeft, "0.0000", "G20",
       {"(LEAD C ADUSTMENT LEFT)", " ; (LEAD C ADUSTMENT LEFT)", " ;LEAD C ADUSTMENT LEFT"}},
      {23, K::Number, &P::leadRight, "0.0000", "G21",
       {"(LEAD RIGHT LH=+ RH=-) ", " ; (LEAD RIGHT LH=+ RH=- )", " ;LEAD RIGHT LH=+ RH=-"}},
      {24, K::Number, &P::leadCAdjustRight, "0.0000", "G22",
       {"(LEAD C ADUSTMENT RIGHT) ", " ; (LEAD C ADUSTMENT RIGHT)", " ;LEAD C ADUSTMENT RIGHT"}},
      {25, K::Number, &P::pressureAngleAdjustLeft, "0.0000", "G25",
       {"(PRESSURE ANGLE ADUSTMENT LEFT)", " ; (PRESSURE ANGLE ADUSTMENT LEFT)", " ;PRESSURE ANGLE ADUSTMENT LEFT"}},
      {26, K::Number, &P::pressureAngleAdjustRight, "0.0000", "G26",
       {"(PRESSURE ANGLE ADUSTMENT RIGHT)", " ; (PRESSURE ANGLE ADUSTMENT RIGHT)",
        " ;PRESSURE ANGLE ADUSTMENT RIGHT"}},
      {30, K::One, nullptr, "", "", {"(START NUNBER TOOTH)", " ; (START NUNBER TOOTH)", " ;START NUNBER TOOTH"}},
      {31, K::NegatedTeeth, nullptr, "", "",
       {"(PROCESSING NUMBER OF TEETH   - =PITCH STABILIZATION ON )",
        " ; (PROCESSING NUMBER OF TEETH   - =PITCH STABILIZATION ON)",
        " ;PROCESSING NUMBER OF TEETH   - =PITCH STABILIZATION ON"}},
      {32, K::Number, &P::helixAngle, "0.000", "O8", {"(HELICAL ANGLE) ", " ; (HELICAL ANGLE)", " ;HELICAL ANGLE"}},
  }};
  return lines;
}

size_t CommentColumn(ProgramFamily family) {
  switch (family) {
    case ProgramFamily::Siemens: return 1;
    case ProgramFamily::Heidenhain: return 2;
    default: return 0;
  }
}

}  // namespace

void MainProgramRun::CheckParameterBlock() const {
  for (const ParameterLine& line : ParameterLines())
    if (line.kind == K::Number)
      RequireFitsController(inputs_.parameters.*line.value, line.pattern, layout::TabName(layout::SheetId::wsAdjustment),
                            line.cell);
}

void MainProgramRun::WriteParameterBlock(int32_t firstRow) {
  const size_t column = CommentColumn(family_);
  const std::string assign = family_ == ProgramFamily::Heidenhain ? " =" : "=";
  const std::string gap = family_ == ProgramFamily::Heidenhain ? ";" : "";
  const NcParameterValues& values = inputs_.parameters;
  int32_t row = firstRow;
  for (size_t j = 0; j < ParameterLines().size(); ++j) {
    if (j == 19) {
      if (!gap.empty()) Put(row, gap);
      ++row;
    }
    const ParameterLine& line = ParameterLines()[j];
    std::string text = V(line.element);
    switch (line.kind) {
      case K::Teeth: text += assign + IntText(values.teethCount); break;
      case K::Number: text += assign + Fixed(values.*line.value, line.pattern); break;
      case K::Fixed: break;
      case K::One: text += assign + IntText(1); break;
      case K::NegatedTeeth: text += assign + "-" + IntText(values.teethCount); break;
    }
    Put(row++, text + line.comment[column]);
  }
  if (!gap.empty()) Put(row, gap);
}

}  // namespace palvex::nc
