#include <functional>

#include "generation/pass_division.h"
#include "generation/rough_commands.h"
#include "generation/roughing_forms.h"
#include "generation/roughing_messages.h"
#include "generation/roughing_sheets.h"
#include "generation/roughing_slots.h"
#include "host/application.h"
#include "host/guards.h"
#include "layout/cell_reads.h"
#include "layout/form_controls.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/program_constants.h"
#include "runtime/real.h"
#include "runtime/vb_math.h"

namespace palvex::roughing {
namespace {

namespace PD = layout::PassDivisionControls;

// AH3..AH9 keep the five numbers, the distribution and the process from one opening to the next.
constexpr const char* kSettingControls[] = {PD::kCutDepth,  PD::kPitch,        PD::kExtraWidth, PD::kFirstLevel,
                                            PD::kLastLevel, PD::kDistribution, PD::kProcess};
constexpr int32_t kDistributionSetting = 5;  // AH8
constexpr int32_t kSettingsFirstRow = 3;
constexpr int32_t kSettingsColumn = 34;  // AH
// Rows of the offset table the form clears: the table and what an earlier division left below it.
constexpr int32_t kClearLastRow = 1000;

host::Control& Control(const char* name) { return host::App().UserForms().Get(PD::kFormName).Controls(name); }

void Message(const char* text) { host::App().UserDialogs().MsgBox(text); }

void ClearOffsetTable(host::Worksheet& rough, int32_t column) {
  rough.Range(rough.Cells(kOffsetFirstRow, column), rough.Cells(kClearLastRow, column + 1))->ClearContents();
}

// The input check before anything is cleared; shows its message and answers false on a fault.
bool InputsHold(const PassDivisionInputs& in) {
  if (!(in.cutDepth > 0)) {
    Message(kMsgCutDepthNotPositive);
    return false;
  }
  if (!(in.pitch > 0)) {
    Message(kMsgPitchNotPositive);
    return false;
  }
  if (in.firstLevel < in.lastLevel) {
    Message(kMsgFirstLevelBelowLast);
    return false;
  }
  if (LevelCount(in) > kOffsetRowCount) return true;  // the division reports the row limit
  const std::vector<double> levels = PassLevels(in);
  for (size_t i = 1; i < levels.size(); ++i)
    if (!(SpreadOf(in, levels, i).intervals >= 1)) {
      Message(kMsgNoLateralInterval);
      return false;
    }
  return true;
}

}  // namespace

void InitPassDivisionForm() {
  host::Worksheet& settings = layout::SheetByTab(layout::SheetId::wsDbSettings);
  // The kept values go in before the lists, so a kept text outside a list still shows.
  for (int32_t k = 0; k < 7; ++k)
    Control(kSettingControls[k]).SetValue(settings.Cells(kSettingsFirstRow + k, kSettingsColumn)->GetValue());
  host::Control& distribution = Control(PD::kDistribution);
  for (const char* d : kDistributions) distribution.AddItem(Value(d));
  host::Control& process = Control(PD::kProcess);
  for (int16_t s = 1; s <= 6; ++s) process.AddItem(Value(SlotByNumber(s).process));
  host::Worksheet& hob = layout::SheetByTab(layout::SheetId::wsHobGeneration);
  const Real depth = Real(layout::NumberInCell(hob, layout::HobGenerationCells::kTipDiameter)) -
                     layout::NumberInCell(hob, layout::HobGenerationCells::kGeneratedRootDiameter);
  Control(PD::kHalfDepth).SetCaption(vb::CStr(Value((Int(depth / 2 * 100) / 100).Value())));
}

void SavePassDivisionInputs() {
  host::Worksheet& settings = layout::SheetByTab(layout::SheetId::wsDbSettings);
  layout::SheetUnprotected unprotected(settings);
  for (int32_t k = 0; k < 7; ++k) {
    host::Control& control = Control(kSettingControls[k]);
    // A distribution the division refuses is not offered again at the next opening.
    if (k == kDistributionSetting && !IsPassDistribution(control.Text())) continue;
    settings.Cells(kSettingsFirstRow + k, kSettingsColumn)->SetValue(control.GetValue());
  }
}

void ComputePassDivision() {
  PassDivisionInputs in;
  in.cutDepth = vb::CDbl(Control(PD::kCutDepth).GetValue());
  in.pitch = vb::CDbl(Control(PD::kPitch).GetValue());
  in.extraWidth = vb::CDbl(Control(PD::kExtraWidth).GetValue());
  in.firstLevel = vb::CDbl(Control(PD::kFirstLevel).GetValue());
  in.lastLevel = vb::CDbl(Control(PD::kLastLevel).GetValue());
  in.distribution = Control(PD::kDistribution).Text();
  const std::string process = Control(PD::kProcess).Text();
  if (process.empty()) {
    Message(kMsgEnterProcess);
    return;
  }
  const std::optional<RoughSlot> slot = SlotByProcess(process);
  if (!slot) {
    Message(kMsgChooseRoughProcess);
    return;
  }
  if (!IsPassDistribution(in.distribution)) {
    Message(kMsgChooseDistribution);
    return;
  }
  const int32_t c = slot->toolColumn;
  host::Worksheet& rough = RoughSheet();
  in.taperAngle = (Real(layout::NumberInCell(rough, RoughToolRow::kTaperAngle, c)) * Constants().piOver180).Value();
  if (!InputsHold(in)) return;
  const PassDivision division = DividePasses(in);
  // Whatever happens below, the roughing sheet ends protected.
  layout::SheetUnprotected unprotected(rough);
  ClearOffsetTable(rough, c);
  if (division.rowLimitReached) {
    Message(kMsgTooManyPasses);
    return;
  }
  int32_t row = kOffsetFirstRow;
  for (const PassRow& pass : division.rows) {
    rough.Cells(row, c)->SetValue(pass.level);
    rough.Cells(row, c + 1)->SetValue(pass.lateral);
    ++row;
  }
  RunRoughSlot(slot->number);
}

}  // namespace palvex::roughing
