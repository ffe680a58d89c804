#pragma once
#include <string>
#include <vector>

namespace palvex::headless {

class HeadlessWorkbook;

// Saves the whole workbook as .xlsx, for a person to open in a spreadsheet application: every
// sheet with its values (formula cells with their formula and shown value), merges, the formats
// xlsx carries (fills, font colours, alignment, number formats, shrink to fit, diagonal and edge
// borders, column widths, row heights, locked cells; a large formatted range as the format of its
// columns), protection, visibility, the tables, the hyperlinks and every chart as a native scatter
// chart under its object name, without a title, with every series in its place and under its
// name (an unbound one without data, a filtered one undrawn) and the axes at the scales its
// picture is drawn at, leaving gaps at empty cells. The file asks for no recalculation on load:
// the cells that call the library's worksheet functions keep their values in a client that lacks
// them. The file at `path` is replaced whole or not at all. A file that cannot be written, a
// read-only one, or anything the file format refuses, is the host's error 1004 naming it.
void SaveWorkbookXlsx(HeadlessWorkbook& book, const std::string& path);

// Draws every chart of the workbook as an SVG picture into a folder, one file a chart named
// CODENAME_chartN.svg, each replaced whole or not at all; returns the paths written.
std::vector<std::string> SaveChartPictures(HeadlessWorkbook& book, const std::string& folder);

}  // namespace palvex::headless
