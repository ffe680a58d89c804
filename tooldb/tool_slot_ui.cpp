/*
 * Shows the kind of a roughing tool slot by colours and a strike-out, and opens a record form on
 * the tool of the active sheet. The two markings are counterparts: each checks the slot column,
 * then formats fixed rows, and the disk-cutter marking takes back the strike-out that the end-mill
 * marking draws. The pickers work in a fixed order: fill the lists, preselect a model, show the
 * form.
 */
#include "tooldb/tool_slot_ui.h"

#include <string>

#include "host/application.h"
#include "layout/cell_reads.h"
#include "layout/generation_blocks.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "tooldb/tool_lists.h"
#include "tooldb/tool_tables.h"

namespace palvex::tooldb {
namespace {

// The host's format constants, as numbers.
constexpr int32_t kPatternSolid = 1;
constexpr int32_t kColorIndexAutomatic = -4105;
constexpr int32_t kThemeAccent2 = 6;
constexpr int32_t kThemeBackground1 = 1;
// Tints run from -1 to 1: positive values lighten the theme colour, negative ones darken it.
constexpr double kLighter60 = 0.599993896298105;
constexpr double kLighter40 = 0.399975585192419;
constexpr double kDarker15 = -0.149998474074526;
// Ends in a dot because SetDiagonal appends the property name, as in "Borders(5).Weight".
constexpr const char* kDownDiagonal = "Borders(5).";
constexpr int32_t kLineNone = -4142;
constexpr int32_t kLineContinuous = 1;
constexpr int32_t kWeightThin = 2;

namespace Row = layout::RoughToolRow;

constexpr int16_t kFirstSlotColumn = layout::RoughSlotToolColumn(1);
constexpr int16_t kLastSlotColumn = layout::RoughSlotToolColumn(layout::kRoughSlots);

host::Worksheet& Rough() { return layout::Sheet(layout::SheetId::wsRoughGeneration); }

// Slots are two columns wide, so a first column lies an even distance from column 3: 7 passes (7 -
// 3 = 4), 8 is refused (5), and 15 is past the last slot.
void RequireSlotColumn(int16_t c) {
  if (c < kFirstSlotColumn || c > kLastSlotColumn || (c - kFirstSlotColumn) % 2 != 0)
    RaiseError(kErrInvalidCall, "粗加工の工具欄の列ではありません: " + std::to_string(c));
}

// Sets every interior property the markings use, so the colour of the slot's previous kind needs
// no clearing first.
void Fill(const host::RangePtr& cells, int32_t theme, double tint) {
  cells->SetFormat("Interior.Pattern", Value(kPatternSolid));
  cells->SetFormat("Interior.PatternColorIndex", Value(kColorIndexAutomatic));
  cells->SetFormat("Interior.ThemeColor", Value(theme));
  cells->SetFormat("Interior.TintAndShade", Value(tint));
  cells->SetFormat("Interior.PatternTintAndShade", Value(0.0));
}

void SetDiagonal(const host::RangePtr& cells, const char* property, const Value& v) {
  cells->SetFormat(std::string(kDownDiagonal) + property, v);
}

// Model box from a cell of the active sheet, by the picker's table of sheets.
void Preselect(const ToolTable& t, const std::string& model) { FormControl(t, layout::ToolRecordControls::kModelBox).SetValue(Value(model)); }

void PickTool(const ToolTable& t, layout::SheetId generationSheet) {
  // Must come before the preselection, since it clears the model box's list.
  InitToolLists(t);
  host::Application& app = host::App();
  host::Worksheet& active = app.ActiveSheet();
  const std::string code = active.CodeName();
  const int16_t column = vb::CInt(Value(app.ActiveCell()->Column()));
  if (code == layout::CodeName(layout::SheetId::wsRoughGeneration)) {
    // The roughing sheet mixes both kinds, so the model is taken only if the kind cell of the
    // active column matches this form. Otherwise nothing is preselected and the form still opens.
    if (layout::TextInCell(active, layout::RoughToolRow::kKind, column) == t.toolKind)
      Preselect(t, layout::TextInCell(active, layout::RoughToolRow::kModel, column));
  } else if (code == layout::CodeName(generationSheet)) {
    // This sheet is the table's own, so no kind is checked.
    Preselect(t, layout::TextInCell(active, layout::ToolRow::kModel, column));
  } else if (&t == &EndMillTable() && code == layout::CodeName(layout::SheetId::wsSemitopGeneration)) {
    // The semitop sheet keeps its tool in one fixed column, so the active cell does not matter
    // here.
    Preselect(t, layout::TextInCell(active, layout::SemitopRow::kModel, layout::kSemitopToolColumn));
  }
  app.UserForms().Get(t.form).Show(false);
}

}  // namespace

void MarkEndMillSlot(int16_t slotColumn) {
  RequireSlotColumn(slotColumn);
  host::Worksheet& rough = Rough();
  const int32_t c = slotColumn;
  // Colours only the slot's first column, while the clearing and the strike-out below span both.
  Fill(rough.Range(rough.Cells(Row::kEndMillShankDepth, c), rough.Cells(Row::kEndMillUpperWidth, c)), kThemeAccent2,
       kLighter40);
  // The disk cutter's last row, which an end mill has not, is emptied and crossed out.
  const host::RangePtr unused = rough.Range(rough.Cells(Row::kCutterShankDiameter, c), rough.Cells(Row::kCutterShankDiameter, c + 1));
  // Discards a shank diameter left by a disk cutter. This changes cells, which is why callers
  // switch events off around the marking.
  unused->ClearContents();
  Fill(rough.Cells(Row::kCutterShankDiameter, c), kThemeBackground1, kDarker15);
  SetDiagonal(unused, "LineStyle", Value(kLineContinuous));
  SetDiagonal(unused, "ColorIndex", Value(int32_t{0}));
  SetDiagonal(unused, "TintAndShade", Value(0.0));
  SetDiagonal(unused, "Weight", Value(kWeightThin));
}

void MarkDiskCutterSlot(int16_t slotColumn) {
  RequireSlotColumn(slotColumn);
  host::Worksheet& rough = Rough();
  const int32_t c = slotColumn;
  // Includes row 17, so the grey left there by an end mill is painted over along with the two rows
  // above.
  Fill(rough.Range(rough.Cells(Row::kCutterShaftLength, c), rough.Cells(Row::kCutterShankDiameter, c)), kThemeAccent2,
       kLighter60);
  // Taking away the line style is enough to remove the diagonal; its colour and weight need no
  // reset.
  SetDiagonal(rough.Range(rough.Cells(Row::kCutterShankDiameter, c), rough.Cells(Row::kCutterShankDiameter, c + 1)),
              "LineStyle", Value(kLineNone));
}

// The second argument names the sheet whose active column is taken without a kind check.
void PickEndMill() { PickTool(EndMillTable(), layout::SheetId::wsEndmilGeneration); }
void PickDiskCutter() { PickTool(DiskCutterTable(), layout::SheetId::wsCutterGeneration); }

}  // namespace palvex::tooldb
