#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The NC programs of the two program sheets written as text files into a folder the user picks
// below the workbook's folder, one file a program, named after its program number.
namespace palvex::nc {

// Module state of the export: the folder chosen last and which export runs.
struct NcFileExportState {
  std::string exportFolder;
  std::string exportMode;  // "main" or "position"
};
NcFileExportState& ExportState();

// Each export first opens the NC-program form by `openForm`, which loads the machine
// configuration named on the settings sheet, and takes the switches and extensions from it.
void ExportMainProgram(const std::function<void()>& openForm);
void ExportCoordinatePrograms(const std::function<void()>& openForm);

// Sets result to -1 when the user cancels; otherwise leaves it and keeps the folder.
void ChooseOutputFolder(int16_t& result);

// One program: the column from startRow down to its last non-empty cell, optionally framed by
// "%" lines, into "folder/name.extension". A first line that gives no name, or a name that is
// no file name of the folder, is reported and nothing is written.
void WriteSheetColumnToFile(const std::string& folder, const std::string& sheetName, int16_t startRow, int16_t column,
                            const std::string& headPercent, const std::string& endPercent, const std::string& keepO,
                            const std::string& extension);

}  // namespace palvex::nc
