#pragma once
#include <string>

namespace palvex::headless {

class HeadlessApplication;

// The repository's workbook template, workbook/template/ under the source folder.
std::string DefaultTemplateFolder();

// Fills the application's (empty) workbook from a template folder: workbook.txt names the sheet
// files in tab order; each sheet file describes one sheet (workbook/template/README.md). A
// faulty line is an error naming its file and line.
void LoadWorkbookTemplate(HeadlessApplication& app, const std::string& folder);

}  // namespace palvex::headless
