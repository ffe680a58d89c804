// The per-process tool data that the adjustment sheet shows: which generation sheet and tool
// column a machining process takes its tool from.
#include <array>
#include <optional>

#include "geometry/presence_flag.h"
#include "geometry/process_formulas.h"
#include "host/application.h"
#include "runtime/conversions.h"

namespace palvex::ProcessFormulas {
namespace {

constexpr const char* kCutterSheet = "wsCutterGeneration";
constexpr const char* kEndmilSheet = "wsEndmilGeneration";

struct ProcessToolCells {
  const char* process;
  const char* sheet;
  const char* equivalentGearFlagCell;  // nullptr: the process has no such flag
  const char* taperAngleCell;
};

// Tool 1, 2, 3 are columns C, D, E; row 29 holds the equivalent-gear flag of a disk cutter,
// rows 34 (disk cutter) and 36 (end mill) the flank taper angle.
constexpr std::array<ProcessToolCells, 6> kProcessTools = {{
    {"ディスクカッター_歯面仕上げ", kCutterSheet, "C29", "C34"},
    {"ディスクカッター_歯底仕上げ", kCutterSheet, "D29", "D34"},
    {"ディスクカッター_歯面粗", kCutterSheet, "E29", "E34"},
    {"エンドミル_歯面仕上げ", kEndmilSheet, nullptr, "C36"},
    {"エンドミル_歯底仕上げ", kEndmilSheet, nullptr, "D36"},
    {"エンドミル_歯面粗", kEndmilSheet, nullptr, "E36"},
}};

const ProcessToolCells* Find(const std::string& process) {
  for (const ProcessToolCells& row : kProcessTools)
    if (process == row.process) return &row;
  return nullptr;
}

Value CellOf(const char* sheetCodeName, const char* cell) {
  return host::App().ActiveWorkbook().SheetByCodeName(sheetCodeName).Range(cell)->GetValue();
}

}  // namespace

std::string checkAlphaShift(const std::string& process) {
  const ProcessToolCells* row = Find(process);
  if (!row || !row->equivalentGearFlagCell) return PresenceFlag::kPresent;
  return vb::CStr(CellOf(row->sheet, row->equivalentGearFlagCell));
}

double ProcessTaperAngle(const std::string& process) {
  const ProcessToolCells* row = Find(process);
  if (!row) return 0.0;
  return vb::CDbl(CellOf(row->sheet, row->taperAngleCell));
}

}  // namespace palvex::ProcessFormulas
