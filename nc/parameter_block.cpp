// The parameter block of the main program: the same lines in every family, each with the
// family's comment (the comments are in the family records).
#include <array>

#include "layout/sheets.h"
#include "nc/adjustment_cells.h"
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
};

using P = NcParameterValues;
using K = ParameterValue;
namespace A = AdjustmentCells;

// Lines 1..19, then lines 20..22 after a gap.
const std::array<ParameterLine, 22>& ParameterLines() {
  static const std::array<ParameterLine, 22> lines{{
      {0, K::Teeth, nullptr, "", ""},  // number of teeth
      {1, K::Number, &P::outsideDiameter, "0.000", A::kOutsideDiameter},
      {2, K::Number, &P::gearLead, "0.0000", A::kGearLead},
      {3, K::Number, &P::zPositionPlus, "0.0", A::kZPositionPlus},
      {4, K::Number, &P::zPositionMinus, "0.0", A::kZPositionMinus},
      {5, K::Fixed, nullptr, "", ""},  // axis normal addendum modification adjustment amount
      {6, K::Number, &P::xAdjustCoefficient, "0.0000", A::kXAdjustCoefficient},
      {7, K::Number, &P::yAdjustCoefficient, "0.0000", A::kYAdjustCoefficient},
      {8, K::Fixed, nullptr, "", ""},  // c adjustment amount
      {17, K::Number, &P::crowningRadiusLeft, "0.0000", A::kCrowningRadiusLeft},
      {18, K::Number, &P::crowningXAdjustLeft, "0.0000", A::kCrowningXAdjustLeft},
      {19, K::Number, &P::crowningRadiusRight, "0.0000", A::kCrowningRadiusRight},
      {20, K::Number, &P::crowningXAdjustRight, "0.0000", A::kCrowningXAdjustRight},
      {21, K::Number, &P::leadLeft, "0.0000", A::kLeadLeft},
      {22, K::Number, &P::leadCAdjustLeft, "0.0000", A::kLeadCAdjustLeft},
      {23, K::Number, &P::leadRight, "0.0000", A::kLeadRight},
      {24, K::Number, &P::leadCAdjustRight, "0.0000", A::kLeadCAdjustRight},
      {25, K::Number, &P::pressureAngleAdjustLeft, "0.0000", A::kPressureAngleAdjustLeft},
      {26, K::Number, &P::pressureAngleAdjustRight, "0.0000", A::kPressureAngleAdjustRight},
      {30, K::One, nullptr, "", ""},  // start tooth number
      {31, K::NegatedTeeth, nullptr, "", ""},  // processing number of teeth, negative: pitch stabilisation on
      {32, K::Number, &P::helixAngle, "0.000", A::kHelixAngle},
  }};
  return lines;
}

}  // namespace

void MainProgramRun::CheckParameterBlock() const {
  for (const ParameterLine& line : ParameterLines())
    if (line.kind == K::Number)
      RequireFitsController(inputs_.parameters.*line.value, line.pattern, layout::TabName(layout::SheetId::wsAdjustment),
                            line.cell);
}

void MainProgramRun::WriteParameterBlock() {
  const std::string assign = family_.assign;
  const NcParameterValues& values = inputs_.parameters;
  for (size_t j = 0; j < ParameterLines().size(); ++j) {
    if (j == 19) out_.Separator(family_.separator);
    const ParameterLine& line = ParameterLines()[j];
    std::string text = V(line.element);
    switch (line.kind) {
      case K::Teeth: text += assign + IntText(values.teethCount); break;
      case K::Number: text += assign + Fixed(values.*line.value, line.pattern); break;
      case K::Fixed: break;
      case K::One: text += assign + IntText(1); break;
      case K::NegatedTeeth: text += assign + "-" + IntText(values.teethCount); break;
    }
    out_.Line(text + (*family_.parameterComments)[j]);
  }
  out_.Separator(family_.separator);
}

}  // namespace palvex::nc
