#include "nc/nc_parameter_inputs.h"

#include <limits>

#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "nc/adjustment_cells.h"
#include "nc/machining_processes.h"
#include "nc/nc_program_assembly.h"
#include "nc/nc_text.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "tooldb/nc_program_form.h"

namespace palvex::nc {

namespace NC = layout::NcProgramControls;
namespace {

constexpr const char* kBadProcessName = "工程名称不良";
constexpr const char* kEndmilKind = "エンドミル";
constexpr const char* kCutterKind = "ディスクカッター";
constexpr int32_t kFirstNameRow = 4;

using layout::NumberInCell;
using layout::TextInCell;

std::string VariableSet(const std::string& name) {
  return std::string(layout::TabName(layout::SheetId::wsDbSettings)) + " の変数セット「" + name + "」";
}

[[noreturn]] void StopOnVariableSet(const std::string& name, const std::string& reason) {
  RaiseError(kErrHost, VariableSet(name) + reason + "\r\n処理を中止します。");
}

}  // namespace

void ReadAdjustmentSheet() {
  namespace cells = AdjustmentCells;
  NcProgramAssemblyState& s = NcProgramAssembly();
  host::Worksheet& adjustment = layout::SheetByTab(layout::SheetId::wsAdjustment);
  adjustment.Select();
  s.teethCount = vb::CInt(adjustment.Range(cells::kTeethCount)->GetValue());
  s.outsideDiameter = NumberInCell(adjustment, cells::kOutsideDiameter);
  s.gearLead = NumberInCell(adjustment, cells::kGearLead);
  s.zPositionPlus = NumberInCell(adjustment, cells::kZPositionPlus);
  s.zPositionMinus = NumberInCell(adjustment, cells::kZPositionMinus);
  s.xAdjustCoefficient = NumberInCell(adjustment, cells::kXAdjustCoefficient);
  s.yAdjustCoefficient = NumberInCell(adjustment, cells::kYAdjustCoefficient);
  s.crowningRadiusLeft = NumberInCell(adjustment, cells::kCrowningRadiusLeft);
  s.crowningXAdjustLeft = NumberInCell(adjustment, cells::kCrowningXAdjustLeft);
  s.crowningRadiusRight = NumberInCell(adjustment, cells::kCrowningRadiusRight);
  s.crowningXAdjustRight = NumberInCell(adjustment, cells::kCrowningXAdjustRight);
  s.leadLeft = NumberInCell(adjustment, cells::kLeadLeft);
  s.leadCAdjustLeft = NumberInCell(adjustment, cells::kLeadCAdjustLeft);
  s.leadRight = NumberInCell(adjustment, cells::kLeadRight);
  s.leadCAdjustRight = NumberInCell(adjustment, cells::kLeadCAdjustRight);
  s.pressureAngleAdjustLeft = NumberInCell(adjustment, cells::kPressureAngleAdjustLeft);
  s.pressureAngleAdjustRight = NumberInCell(adjustment, cells::kPressureAngleAdjustRight);
  s.helixAngle = NumberInCell(adjustment, cells::kHelixAngle);

  host::Worksheet& settings = layout::SheetByTab(layout::SheetId::wsDbSettings);
  for (int16_t n = 1; n <= kProcessCount; ++n) {
    using namespace layout::DbSettingsCells;
    const int32_t r = ProcessByNumber(n).DbSettingsRow();
    const std::string toolText = TextInCell(settings, r, kProcessToolTextColumn);
    s.processToolText[n] = toolText;
    s.processToolKind[n] = TextInCell(settings, r, kProcessToolKindColumn);
    s.processCutterDiameter[n] = TextInCell(settings, r, kProcessCutterDiameterColumn);
    s.processTiltAngle[n] = TextInCell(settings, r, kProcessTiltAngleColumn);
    // A roughing slot may hold either tool kind, so its title says which.
    if (n <= 6) {
      if (s.processToolKind[n] == kEndmilKind)
        s.processToolText[n] = "ENDMIL " + toolText;
      else if (s.processToolKind[n] == kCutterKind)
        s.processToolText[n] = "DISK " + toolText;
    }
  }
}

void ReadVariableNames(std::vector<std::string>& names) {
  const std::string wanted = tooldb::NcControl(NC::kVariableNameSet).Text();
  host::Worksheet& settings = layout::SheetByTab(layout::SheetId::wsDbSettings);
  int32_t chosen = 0;
  for (int32_t c = kVariableSetFirstColumn; c < kVariableSetFirstColumn + kVariableSetCount; ++c)
    if (TextInCell(settings, kVariableSetHeaderRow, c) == wanted) chosen = c;  // the rightmost equal header wins
  if (chosen == 0) StopOnVariableSet(wanted, " がありません。");
  const int32_t last = settings.Cells(settings.RowsCount(), chosen)->End(host::EndDirection::Up)->Row();
  if (last < kFirstNameRow) StopOnVariableSet(wanted, " に変数名がありません。");
  if (last > std::numeric_limits<int16_t>::max()) StopOnVariableSet(wanted, " の変数名が多すぎます。");
  names.assign(static_cast<size_t>(last - kFirstNameRow + 1), std::string());
  for (int32_t r = kFirstNameRow; r <= last; ++r)
    names[static_cast<size_t>(r - kFirstNameRow)] = TextInCell(settings, r, chosen);
}

void RequireUsedVariableNames(const std::vector<std::string>& names, const std::string& setName) {
  for (size_t e = 0; e < kVariableNamesUsed; ++e) {
    if (e == 10 || e == 27 || e == 28) continue;  // no writer uses them
    if (e < names.size() && !names[e].empty()) continue;
    StopWithMessage(VariableSet(setName) + " の " + IntText(kFirstNameRow + static_cast<int32_t>(e)) +
                    "行目に変数名がありません。");
  }
}

int16_t ProcessNumberFromName(const std::string& name) {
  const int16_t n = ProcessNumberOf(name);
  if (n == 0) host::App().UserDialogs().MsgBox(kBadProcessName);
  return n;
}

}  // namespace palvex::nc
