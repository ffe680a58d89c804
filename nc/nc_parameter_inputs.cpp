#include "nc/nc_parameter_inputs.h"

#include <limits>

#include "host/application.h"
#include "nc/machining_processes.h"
#include "nc/nc_program_assembly.h"
#include "nc/nc_text.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "tooldb/nc_program_form.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"

namespace palvex::nc {

namespace NC = layout::NcProgramControls;
namespace {

constexpr const char* kBadProcessName = "工程名称不良";
constexpr const char* kEndmilKind = "エンドミル";
constexpr const char* kCutterKind = "ディスクカッター";
constexpr int32_t kFirstNameRow = 4;
constexpr size_t kLastUsedVariableName = 33;

double Number(host::Worksheet& sheet, const char* cell) { return vb::CDbl(sheet.Range(cell)->GetValue()); }

std::string Text(host::Worksheet& sheet, int32_t row, int32_t column) {
  return vb::CStr(sheet.Cells(row, column)->GetValue());
}

std::string VariableSet(const std::string& name) {
  return std::string(layout::TabName(layout::SheetId::wsDbSettings)) + " の変数セット「" + name + "」";
}

[[noreturn]] void StopOnVariableSet(const std::string& name, const std::string& reason) {
  RaiseError(kErrHost, VariableSet(name) + reason + "\r\n処理を中止します。");
}

}  // namespace

void ReadAdjustmentSheet() {
  NcProgramAssemblyState& s = NcProgramAssembly();
  host::Worksheet& adjustment = layout::SheetByTab(layout::SheetId::wsAdjustment);
  adjustment.Select();
  s.teethCount = vb::CInt(adjustment.Range("O5")->GetValue());
  s.outsideDiameter = Number(adjustment, "O10");
  s.gearLead = Number(adjustment, "O15");
  s.zPositionPlus = Number(adjustment, "C7");
  s.zPositionMinus = Number(adjustment, "C8");
  s.xAdjustCoefficient = Number(adjustment, "O23");
  s.yAdjustCoefficient = Number(adjustment, "O24");
  s.crowningRadiusLeft = Number(adjustment, "G15");
  s.crowningXAdjustLeft = Number(adjustment, "G16");
  s.crowningRadiusRight = Number(adjustment, "G17");
  s.crowningXAdjustRight = Number(adjustment, "G18");
  s.leadLeft = Number(adjustment, "G19");
  s.leadCAdjustLeft = Number(adjustment, "G20");
  s.leadRight = Number(adjustment, "G21");
  s.leadCAdjustRight = Number(adjustment, "G22");
  s.pressureAngleAdjustLeft = Number(adjustment, "G25");
  s.pressureAngleAdjustRight = Number(adjustment, "G26");
  s.helixAngle = Number(adjustment, "O8");

  host::Worksheet& settings = layout::SheetByTab(layout::SheetId::wsDbSettings);
  for (int16_t n = 1; n <= kProcessCount; ++n) {
    using namespace layout::DbSettingsCells;
    const int32_t r = ProcessByNumber(n).DbSettingsRow();
    const std::string toolText = Text(settings, r, kProcessToolTextColumn);
    s.processToolText[n] = toolText;
    s.processToolKind[n] = Text(settings, r, kProcessToolKindColumn);
    s.processCutterDiameter[n] = Text(settings, r, kProcessCutterDiameterColumn);
    s.processTiltAngle[n] = Text(settings, r, kProcessTiltAngleColumn);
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
    if (Text(settings, kVariableSetHeaderRow, c) == wanted) chosen = c;  // the rightmost equal header wins
  if (chosen == 0) StopOnVariableSet(wanted, " がありません。");
  const int32_t last = settings.Cells(settings.RowsCount(), chosen)->End(host::EndDirection::Up)->Row();
  if (last < kFirstNameRow) StopOnVariableSet(wanted, " に変数名がありません。");
  if (last > std::numeric_limits<int16_t>::max()) StopOnVariableSet(wanted, " の変数名が多すぎます。");
  names.assign(static_cast<size_t>(last - kFirstNameRow + 1), std::string());
  for (int32_t r = kFirstNameRow; r <= last; ++r) names[static_cast<size_t>(r - kFirstNameRow)] = Text(settings, r, chosen);
}

void RequireUsedVariableNames(const std::vector<std::string>& names, const std::string& setName) {
  for (size_t e = 0; e <= kLastUsedVariableName; ++e) {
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
