#include "nc/nc_file_export.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "generation/cell_counts.h"
#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "nc/nc_messages.h"
#include "nc/nc_sheets.h"
#include "nc/controller_families.h"
#include "nc/nc_text.h"
#include "nc/program_file_name.h"
#include "runtime/conversions.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "tooldb/nc_program_form.h"

namespace palvex::nc {
namespace {

using layout::SheetId;
namespace NC = layout::NcProgramControls;

constexpr int32_t kFolderBrowserOptions = 17;  // file-system folders only, with an edit box
constexpr int16_t kMainProgramStartRow = 3;
constexpr int16_t kCoordinateProgramStartRow = 2;

host::Dialogs& Dialogs() { return host::App().UserDialogs(); }

std::string ControlText(const std::string& name) { return vb::CStr(tooldb::NcControl(name).GetValue()); }

// The configuration whose switches the files follow: the one named on the settings sheet, which
// opening the form loads, whatever the form showed before.
std::string ConfigurationName() {
  return vb::CStr(layout::SheetByTab(SheetId::wsDbSettings).Range(layout::DbSettingsCells::kMachineConfigName)->GetValue());
}

void Refuse(const std::string& reason) { Dialogs().MsgBox(reason + "\r\n" + kNoFileWritten, host::kMsgCritical); }
void StopExport(const std::string& reason) { Dialogs().MsgBox(reason + "\r\n" + kStopLine, host::kMsgCritical); }

// The opening loads the configuration named on the settings sheet only when the database holds
// it; otherwise the form keeps whatever it showed, and the files would take switches and an
// extension that no stored configuration has. The list the opening filled holds every stored name.
std::optional<std::string> ConfigurationNotLoaded() {
  const std::string name = ConfigurationName();
  if (name.empty())
    return "「" + std::string(layout::TabName(SheetId::wsDbSettings)) + "」の" + layout::DbSettingsCells::kMachineConfigName +
           kNoConfigurationNamed;
  const host::Control& list = tooldb::NcControl(NC::kConfigList);
  for (int32_t i = 0; i < list.ListCount(); ++i)
    if (vb::CStr(list.List(i)) == name) return std::nullopt;
  return std::string(kConfigurationLead) + name + "」" + kConfigurationNotStored;
}

std::string ColumnPlace(const std::string& sheetName, int32_t column) {
  return "「" + sheetName + "」の" + ColumnLetters(column) + "列";
}

// The line a program is named after: its first, or the one its family names below it.
std::string NamingLine(host::Worksheet& sheet, int16_t startRow, int16_t column) {
  const std::string first = layout::TextInCell(sheet, startRow, column);
  const int32_t below = FamilyOfMainHead(first).namingLineBelowHead;
  return below == 0 ? first : layout::TextInCell(sheet, startRow + below, column);
}

bool IsProgramSheet(const std::string& sheetName, SheetId id) { return sheetName == layout::TabName(id); }

// Why the program of a column must not be written: no program, or one that a run which stopped
// half-way left without its last line (the main program's end, a sub-program's return word).
std::optional<std::string> NotExportable(host::Worksheet& sheet, const std::string& sheetName, int16_t startRow,
                                         int16_t column) {
  const std::string where = ColumnPlace(sheetName, column);
  const std::string first = layout::TextInCell(sheet, startRow, column);
  const std::string naming = NamingLine(sheet, startRow, column);
  if (naming.empty()) return where + kNoProgramInColumn;
  const std::string last = layout::TextInCell(sheet, generation::LastUsedRow(sheet, column, 1), column);
  const std::string program = where + "のプログラム「" + naming + "」は最後の行が";
  if (IsProgramSheet(sheetName, SheetId::wsMainProgram)) {
    const std::string end = FamilyOfMainHead(first).mainProgramEnd(first);
    if (last != end) return program + "「" + end + "」" + kIncompleteProgram;
  } else if (IsProgramSheet(sheetName, SheetId::wsCoordinatePrograms) && !IsReturnWord(last)) {
    return program + "戻りの指令（" + ReturnWordList() + "）" + kIncompleteProgram;
  }
  return std::nullopt;
}

// The last non-empty cell of row 2, found going left from the sheet's last column; 1 when the
// row is empty.
int32_t LastProgramColumn(host::Worksheet& sheet) {
  host::RangePtr last = sheet.Cells(kCoordinateProgramStartRow, sheet.ColumnsCount());
  if (last->GetValue().IsEmpty()) last = last->End(host::EndDirection::ToLeft);
  return last->GetValue().IsEmpty() ? 1 : last->Column();
}

struct ExportOptions {
  std::string headPercent, endPercent, keepO, extension;
};

ExportOptions ReadOptions(const char* extensionBox) {
  return {ControlText(NC::kHeadPercentSwitch), ControlText(NC::kEndPercentSwitch), ControlText(NC::kOutputFileOSwitch),
          ControlText(extensionBox)};
}

void Write(const std::string& folder, SheetId sheet, int16_t startRow, int16_t column, const ExportOptions& o) {
  WriteSheetColumnToFile(folder, layout::TabName(sheet), startRow, column, o.headPercent, o.endPercent, o.keepO,
                         o.extension);
}

}  // namespace

NcFileExportState& ExportState() { return ModuleVariables<NcFileExportState>(); }

static const ModuleRegistrar kFileExportLifecycle(42, [] {}, [] { ExportState() = NcFileExportState{}; });

namespace {

// Opens the form; a configuration that the database does not hold stops the export there.
bool OpenFormWithStoredConfiguration(const std::function<void()>& openForm) {
  openForm();
  if (const std::optional<std::string> missing = ConfigurationNotLoaded()) {
    StopExport(*missing);
    return false;
  }
  return true;
}

// False when the user cancelled the folder dialog.
bool ChooseFolder(const char* mode) {
  ExportState().exportMode = mode;
  int16_t result = 0;
  ChooseOutputFolder(result);
  return result != -1;
}

}  // namespace


void ExportMainProgram(const std::function<void()>& openForm) {
  if (!OpenFormWithStoredConfiguration(openForm)) return;
  // The one program is looked at before a folder is asked for that nothing would be written to.
  host::Worksheet& main = layout::SheetByTab(SheetId::wsMainProgram);
  if (const std::optional<std::string> refused = NotExportable(main, main.Name(), kMainProgramStartRow, kProgramColumn)) {
    Refuse(*refused);
  } else {
    if (!ChooseFolder("main")) return;
    Write(ExportState().exportFolder, SheetId::wsMainProgram, kMainProgramStartRow, kProgramColumn, ReadOptions(NC::kMainProgramExtension));
  }
  host::Worksheet& coordinates = layout::SheetByTab(SheetId::wsCoordinatePrograms);
  if (coordinates.Visible() == host::kSheetVisible) coordinates.Select();
  else layout::SheetByTab(SheetId::wsAdjustment).Select();
  layout::SheetByTab(SheetId::wsMainProgram).SetVisible(host::kSheetHidden);
}

void ExportCoordinatePrograms(const std::function<void()>& openForm) {
  if (!OpenFormWithStoredConfiguration(openForm)) return;
  host::Worksheet& programs = layout::SheetByTab(SheetId::wsCoordinatePrograms);
  const int32_t last = LastProgramColumn(programs);
  // Said before a folder is asked for that nothing would be written to.
  if (last == 1) {
    StopExport("「" + programs.Name() + "」" + kNoProgramInColumn);
  } else {
    if (!ChooseFolder("position")) return;
    const ExportOptions options = ReadOptions(NC::kSubProgramExtension);
    for (int32_t c = 2; c <= last && c <= INT16_MAX; c += 2)
      Write(ExportState().exportFolder, SheetId::wsCoordinatePrograms, kCoordinateProgramStartRow, static_cast<int16_t>(c),
            options);
  }
  programs.SetVisible(host::kSheetHidden);
  layout::SheetByTab(SheetId::wsAdjustment).Select();
}

void ChooseOutputFolder(int16_t& result) {
  const std::string& mode = ExportState().exportMode;
  const std::string prompt = mode == "main"       ? "メインNCプログラムを格納するフォルダを選んでください"
                             : mode == "position" ? "座標情報NCプログラムを格納するフォルダを選んでください"
                                                  : "";
  const std::optional<std::string> folder =
      Dialogs().BrowseForFolder(prompt, kFolderBrowserOptions, host::App().ActiveWorkbook().Path());
  if (!folder) {
    Dialogs().MsgBox(kStopLine, host::kMsgCritical);
    result = -1;
    return;
  }
  ExportState().exportFolder = *folder;
}

void WriteSheetColumnToFile(const std::string& folder, const std::string& sheetName, int16_t startRow, int16_t column,
                            const std::string& headPercent, const std::string& endPercent, const std::string& keepO,
                            const std::string& extension) {
  host::Worksheet& sheet = host::App().ActiveWorkbook().Sheet(sheetName);
  const std::string line = NamingLine(sheet, startRow, column);
  const std::string where = ColumnPlace(sheetName, column);
  if (const std::optional<std::string> refused = NotExportable(sheet, sheetName, startRow, column)) {
    Refuse(*refused);
    return;
  }
  const std::optional<std::string> name = ProgramFileName(line, keepO);
  if (!name) {
    Refuse(where + "のプログラム「" + line + "」" + kNoProgramName);
    return;
  }
  // The name comes from a cell: it must name a file of the chosen folder and nothing else.
  if (!IsSafeFileName(*name, extension)) {
    Refuse(where + "のプログラム「" + line + "」のファイル名「" + *name + "." + extension + "」" + kUnsafeFileName);
    return;
  }
  const std::filesystem::path file(*name + "." + extension);
  const std::filesystem::path path = std::filesystem::path(folder) / file;
  if (path.filename() != file) {
    Refuse(where + "のプログラム「" + line + "」のファイル名「" + *name + "." + extension + "」" + kUnsafeFileName);
    return;
  }

  host::TextFiles& files = host::App().Files();
  if (files.FileExists(path.string())) {
    const int32_t answer = Dialogs().MsgBox(*name + " は既に存在します。\r\n上書きしますか？", host::kMsgYesNo | host::kMsgQuestion);
    if (answer != host::kAnswerYes) {
      Dialogs().MsgBox(*name + " の上書きを中止しました。", host::kMsgCritical);
      return;
    }
  }

  std::vector<std::string> lines;
  if (headPercent == "True") lines.push_back("%");
  const int32_t last = generation::LastUsedRow(sheet, column, 1);
  for (int32_t r = startRow; r <= last; ++r) lines.push_back(layout::TextInCell(sheet, r, column));
  if (endPercent == "True") lines.push_back("%");
  // A file the folder cannot take (a name too long for it, no write access) leaves that program
  // out like a refused name; the programs after it are still written.
  try {
    files.WriteLines(path.string(), lines);
  } catch (const RuntimeError& e) {
    Refuse(where + "のプログラム「" + line + "」のファイル「" + file.string() + "」" + kFileNotWritten + "（" + e.Description() +
           "）。");
    return;
  }
  Dialogs().MsgBox(*name + " を作成しました。\r\n" + kConfigurationLead + ConfigurationName() + "」", host::kMsgInformation);
}

}  // namespace palvex::nc
