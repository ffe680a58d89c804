/*
 * Loads one tool column of a generation sheet, together with the gear and hob of the hob
 * generation sheet, into the shared run state, then settles which gear and hob the passes work
 * with. ReadGenerationInputs has to run before PrepareEffectiveGearAndHob, which takes the input
 * gear, the input hob and the equivalent-gear flag from that state. Rejected starts or flutes are
 * reported through abortFlag, not by an exception, so a caller has to test it before going on.
 * Options and QuantitiesOf leave the state alone and only copy values into plain structs.
 */
#include <memory>

#include "generation/endmil_cutter_generation.h"
#include "generation/generation_messages.h"
#include "generation/generation_sheets.h"
#include "generation/hob_sheet_inputs.h"
#include "generation/run_object.h"
#include "generation/tool_section_factories.h"
#include "geometry/gear_formulas.h"
#include "geometry/presence_flag.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"

namespace palvex::generation {
namespace {

// The match is exact: other text, an empty cell's included, counts as not set.
bool IsSet(const std::string& flag) { return flag == PresenceFlag::kPresent; }

// Binds a sheet and a column so that each read names only its row. It keeps a reference to the
// sheet and must not outlive it.
class ColumnReader {
 public:
  ColumnReader(host::Worksheet& sheet, int32_t column) : sheet_(sheet), column_(column) {}
  Value Cell(int32_t row) const { return sheet_.Cells(row, column_)->GetValue(); }
  double Double(int32_t row) const { return layout::NumberInCell(sheet_, row, column_); }
  int16_t Integer(int32_t row) const { return vb::CInt(Cell(row)); }
  std::string Text(int32_t row) const { return layout::TextInCell(sheet_, row, column_); }

 private:
  host::Worksheet& sheet_;
  int32_t column_;
};

// endMill selects both the set of rows and the builder. Nothing is returned; the caller learns of
// a failed end-mill section from abortFlag.
void ReadToolSection(const ColumnReader& tool, bool endMill) {
  if (endMill) {
    const double noseR = tool.Double(ToolRow::kEndMillNoseRadius), topland = tool.Double(ToolRow::kEndMillTipWidth);
    const double taper = tool.Double(ToolRow::kEndMillTaperAngle);
    const double cutLength = tool.Double(ToolRow::kEndMillCuttingLength);
    const double shoulderAng = tool.Double(ToolRow::kEndMillShoulderAngle);
    const double shankDia = tool.Double(ToolRow::kEndMillShankDiameter);
    const double shankDepth = tool.Double(ToolRow::kEndMillShankDepth);
    const double drawnWidth = tool.Double(ToolRow::kEndMillDrawnWidth);
    // All arguments are doubles, so the compiler cannot catch a swap: the shank depth goes before
    // the shoulder angle here, unlike in the reads above.
    BuildEndmilToolShape(noseR, topland, taper, cutLength, shankDepth, shoulderAng, shankDia, drawnWidth);
    return;
  }
  const double noseR = tool.Double(ToolRow::kCutterNoseRadius), topland = tool.Double(ToolRow::kCutterTipWidth);
  const double taper = tool.Double(ToolRow::kCutterTaperAngle), cutLength = tool.Double(ToolRow::kCutterCuttingLength);
  const double cutDia = tool.Double(ToolRow::kCutterDiameter), shaftDia = tool.Double(ToolRow::kCutterShaftDiameter);
  const double shaftLength = tool.Double(ToolRow::kCutterShaftLength);
  const double shoulderAng = tool.Double(ToolRow::kCutterShoulderAngle);
  const double shankDia = tool.Double(ToolRow::kCutterShankDiameter);
  // The shaft diameter goes before the cutter diameter, the reverse of the order in which they are
  // read.
  BuildDiskToolShape(noseR, topland, taper, cutLength, shaftDia, cutDia, shoulderAng, shaftLength, shankDia);
}

}  // namespace

// Fills the state in the order gear, hob, tool section, pass inputs. An early return leaves the
// fields that come later as they were.
void EndmilCutterGeneration::ReadGenerationInputs(int16_t toolColumn) {
  EndmilCutterGenerationState& s = GenerationState();
  const GenerationSheetKind* kind = SheetKindOf(s.sheetKind);
  if (!kind) RaiseError(kErrObjectVariable);  // no generation sheet, no tool kind
  host::Worksheet& hob = layout::SheetByTab(layout::SheetId::wsHobGeneration);
  const ColumnReader tool(layout::SheetByTab(kind->generation), toolColumn);

  s.tipDiameter = layout::NumberInCell(hob, layout::HobGenerationCells::kTipDiameter);
  // The profile shift belongs to the tool column, not to the hob sheet, so two tools can cut the
  // same gear with different shifts.
  s.inputGear = GearFromHobSheet(hob, tool.Double(ToolRow::kProfileShift));
  s.inputHob = HobFromHobSheet(hob, *s.inputGear);

  ReadToolSection(tool, kind->endMill);
  // A failed end-mill section stops the reading; a disk cutter's reading goes on.
  if (kind->endMill && s.abortFlag == -1) return;

  GenerationInputs& in = s.inputs;
  in.flankAllowance = tool.Double(ToolRow::kFlankAllowance);
  in.starts = tool.Integer(ToolRow::kStarts);
  in.flutes = tool.Integer(ToolRow::kFlutes);
  // One start with zero flutes, for example, stops here; the rejected counts are already stored by
  // then.
  if (in.starts <= 0 || in.flutes <= 0) {
    ShowMessage(kStartsFlutesInvalid, kCalculationStops);
    s.abortFlag = -1;
    return;
  }
  in.manualCountsFlag = tool.Text(ToolRow::kManualCountsFlag);
  in.manualTipCount = tool.Integer(ToolRow::kManualTipCount);
  in.manualRootCount = tool.Integer(ToolRow::kManualRootCount);
  in.toolShiftFlag = tool.Text(ToolRow::kToolShiftFlag);
  in.toolShiftAmount = tool.Double(ToolRow::kToolShiftAmount);
  in.toolShiftPassCount = tool.Integer(ToolRow::kToolShiftPassCount);
  in.extraTiltFlag = tool.Text(ToolRow::kExtraTiltFlag);
  // Numbers left in the tilt cells have no effect while the flag is off. The manual counts and the
  // tool shift are read whatever their flags say.
  if (IsSet(in.extraTiltFlag)) {
    in.extraTiltAngle = tool.Double(ToolRow::kExtraTiltAngle);
    in.extraTiltAmount = tool.Double(ToolRow::kExtraTiltAmount);
  } else {
    in.extraTiltAngle = 0;
    in.extraTiltAmount = 0;
  }
  in.equivalentGearFlag = tool.Text(ToolRow::kEquivalentGearFlag);
  in.correctionDirection = tool.Text(ToolRow::kCorrectionDirection);
  // True for tool column 4 alone.
  in.reverse = toolColumn == 4;
}

void EndmilCutterGeneration::PrepareEffectiveGearAndHob() {
  namespace GF = GearFormulas;
  EndmilCutterGenerationState& s = GenerationState();
  if (!IsSet(s.inputs.equivalentGearFlag)) {
    // Both pointers share the input objects here, so a change made through one shows in the other.
    s.effectiveGear = s.inputGear;
    s.effectiveHob = s.inputHob;
    return;
  }
  // The gear a cutter of the tool's taper angle sees, and a hob that generates on it the root
  // diameter the input hob generates on the input gear.
  const Gear& in = RunObject(s.inputGear);
  const HobProfile& inputHob = RunObject(s.inputHob);
  const double mn = in.NormalModule(), an = in.NormalPressureAngle(), beta = in.HelixAngle();
  const double ta = RunObject(s.toolSection).TaperAngle();
  const double z = in.TeethCount();
  const double xn = in.NormalProfileShift();
  auto gear = std::make_shared<Gear>();
  gear->SetTeethCount(z);
  // The text argument selects the quantity returned; only the "xn" call passes the gear's own
  // shift and tooth count.
  gear->SetNormalModule(vb::CDbl(GF::EquivalentGearForCutter(mn, an, beta, ta, "mn", 0, 30)));
  gear->SetNormalPressureAngle(ta);
  gear->SetHelixAngle(vb::CDbl(GF::EquivalentGearForCutter(mn, an, beta, ta, "beta", 0, 30)));
  gear->SetThicknessKind(ThicknessInputKind::kNormalShift);
  gear->SetThicknessValue(vb::CDbl(GF::EquivalentGearForCutter(mn, an, beta, ta, "xn", xn, z)));

  // Uses the input gear's teeth, helix angle and shift, not those of the equivalent gear.
  const double dr0 = inputHob.GeneratedRootDiameter(z, beta, xn);
  auto hob = std::make_shared<HobProfile>();
  hob->SetNormalModule(gear->NormalModule());
  hob->SetPressureAngle(gear->NormalPressureAngle());
  const Real pitchRadius = Real(gear->PitchDiameter()) / 2;
  const Real shift = Real(gear->NormalProfileShift()) * gear->NormalModule();
  // The rack's reference line lies at the pitch radius plus the shift, and its tip must reach the
  // root radius. With pitch radius 50, shift 1 and root diameter 97.5 the addendum is 50 + 1 -
  // 48.75 = 2.25.
  hob->SetAddendum((pitchRadius + shift - Real(dr0) / 2).Value());
  // Half the rack's pitch, so tooth and space are equal on the reference line: module 2 gives
  // about 3.14.
  hob->SetToothThickness((Real(gear->NormalModule()) * Constants().pi / 2).Value());
  // Depth and tip radius are carried over unscaled, even though the module may differ.
  hob->SetWholeDepth(inputHob.WholeDepth());
  hob->SetTipRadius(inputHob.TipRadius());
  // Stored only once both objects are complete, so an exception above leaves the previous pair in
  // place.
  s.effectiveGear = gear;
  s.effectiveHob = hob;
}

// Turns the flag texts into booleans. The numbers are copied even when their flag is off, so the
// user of the options has to test the flag first.
PassOptions EndmilCutterGeneration::Options(const GenerationInputs& in) {
  PassOptions o;
  o.flankAllowance = in.flankAllowance;
  o.starts = in.starts;
  o.flutes = in.flutes;
  o.manualCounts = IsSet(in.manualCountsFlag);
  o.manualTipCount = in.manualTipCount;
  o.manualRootCount = in.manualRootCount;
  o.toolShift = IsSet(in.toolShiftFlag);
  o.toolShiftAmount = in.toolShiftAmount;
  o.toolShiftPassCount = in.toolShiftPassCount;
  o.extraTilt = IsSet(in.extraTiltFlag);
  o.extraTiltAngleDeg = in.extraTiltAngle;
  o.extraTiltAmount = in.extraTiltAmount;
  return o;
}

// A snapshot: later changes to the gear do not reach it. Angles whose names end in Deg are in
// degrees, the others in radians.
GearQuantities EndmilCutterGeneration::QuantitiesOf(const Gear& gear) {
  GearQuantities q;
  q.teethCount = gear.TeethCount();
  q.normalModule = gear.NormalModule();
  q.normalPressureAngleDeg = gear.NormalPressureAngle();
  q.normalPressureAngle = gear.NormalPressureAngleRad();
  q.helixAngleDeg = gear.HelixAngle();
  q.helixAngle = gear.HelixAngleRad();
  q.transversePressureAngle = gear.TransversePressureAngle();
  q.pitchDiameter = gear.PitchDiameter();
  q.baseDiameter = gear.BaseDiameter();
  q.baseHelixAngle = gear.BaseHelixAngle();
  return q;
}

}  // namespace palvex::generation
