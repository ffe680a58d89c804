#include "tooldb/tool_transfer.h"

#include <span>
#include <string>

#include "host/application.h"
#include "host/guards.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "tooldb/tool_slot_ui.h"
#include "tooldb/tool_slots.h"

namespace palvex::tooldb {
namespace {

constexpr const char* kNotServed = "このシートには転送できる工具欄がありません。\r\n処理を中止します。";
constexpr const char* kNoSlotChosen = "転送先の工具欄が選択されていません。\r\n処理を中止します。";
constexpr int32_t kKindRow = 4;
constexpr int16_t kSemitopToolColumn = 3;  // C, whatever the slot list shows

// One cell of the slot column and the control whose text it receives, in ascending rows.
struct RowCopy {
  int32_t row;
  const char* control;
};

constexpr RowCopy kEndMillOnRough[] = {
    {5, "ComboBox2"}, {6, "ComboBox1"}, {7, "TextBox7"},  {8, "TextBox8"},  {9, "TextBox1"},
    {10, "TextBox2"}, {11, "TextBox3"}, {12, "TextBox4"}, {13, "TextBox5"}, {14, "TextBox6"},
};
constexpr RowCopy kDiskCutterOnRough[] = {
    {5, "ComboBox2"},   {6, "ComboBox1"},   {7, "TextBox_d10"}, {8, "TextBox_d11"}, {9, "TextBox_d1"},
    {10, "TextBox_d2"}, {11, "TextBox_d3"}, {12, "TextBox_d4"}, {13, "TextBox_d5"}, {14, "TextBox_d6"},
    {15, "TextBox_d7"}, {16, "TextBox_d8"}, {17, "TextBox_d9"},
};
constexpr RowCopy kEndMillOnGeneration[] = {
    {4, "ComboBox2"}, {5, "ComboBox1"}, {6, "TextBox7"},  {7, "TextBox8"},  {34, "TextBox1"},
    {35, "TextBox2"}, {36, "TextBox3"}, {37, "TextBox4"}, {38, "TextBox5"}, {39, "TextBox6"},
};
constexpr RowCopy kDiskCutterOnGeneration[] = {
    {4, "ComboBox2"},   {5, "ComboBox1"},   {6, "TextBox_d10"}, {7, "TextBox_d11"}, {32, "TextBox_d1"},
    {33, "TextBox_d2"}, {34, "TextBox_d3"}, {35, "TextBox_d4"}, {36, "TextBox_d5"}, {37, "TextBox_d6"},
    {38, "TextBox_d7"}, {39, "TextBox_d8"}, {40, "TextBox_d9"},
};
constexpr RowCopy kEndMillOnSemitop[] = {
    {5, "ComboBox2"},  {6, "ComboBox1"},  {7, "TextBox7"},  {8, "TextBox8"},  {24, "TextBox1"},
    {25, "TextBox2"},  {26, "TextBox3"},  {27, "TextBox4"}, {28, "TextBox5"}, {29, "TextBox6"},
};

std::span<const RowCopy> RowsOn(const ToolTable& t, layout::SheetId sheet) {
  const bool endMill = &t == &EndMillTable();
  switch (sheet) {
    case layout::SheetId::wsRoughGeneration: return endMill ? std::span<const RowCopy>(kEndMillOnRough) : kDiskCutterOnRough;
    case layout::SheetId::wsSemitopGeneration: return kEndMillOnSemitop;
    default: return endMill ? std::span<const RowCopy>(kEndMillOnGeneration) : kDiskCutterOnGeneration;
  }
}

void Message(const std::string& text) { host::App().UserDialogs().MsgBox(text); }

void WriteRows(const ToolTable& t, host::Worksheet& sheet, int16_t column, std::span<const RowCopy> rows) {
  for (const RowCopy& r : rows) sheet.Cells(r.row, column)->SetValue(Value(FormControl(t, r.control).Text()));
}

}  // namespace

void TransferTool(const ToolTable& t) {
  host::Worksheet& active = host::App().ActiveSheet();
  const SlotNames* slots = SlotNamesOn(t, active.CodeName());
  if (!slots) {
    Message(kNotServed);
    return;
  }
  const std::span<const RowCopy> rows = RowsOn(t, slots->sheet);
  if (slots->sheet == layout::SheetId::wsSemitopGeneration) {
    WriteRows(t, active, kSemitopToolColumn, rows);
    return;
  }
  const std::string slotName = vb::CStr(FormControl(t, kSlotList).GetValue());
  // No slot chosen would otherwise match a slot whose name cell is empty.
  if (slotName.empty()) {
    Message(kNoSlotChosen);
    return;
  }
  const std::optional<int16_t> column = FindSlotColumn(*slots, active, slotName);
  if (!column) {
    Message("転送先の工具欄 「" + slotName + "」 がこのシートにありません。\r\n処理を中止します。");
    return;
  }
  if (slots->sheet != layout::SheetId::wsRoughGeneration) {
    WriteRows(t, active, *column, rows);
    return;
  }
  // The writes would start the sheet's own change handler; the transfer marks the slot itself.
  host::EventsOff eventsOff;
  layout::SheetUnprotected unprotected(active);
  active.Cells(kKindRow, *column)->SetValue(Value(t.toolKind));
  WriteRows(t, active, *column, rows);
  if (&t == &EndMillTable())
    MarkEndMillSlot(*column);
  else
    MarkDiskCutterSlot(*column);
}

void TransferEndMill() { TransferTool(EndMillTable()); }
void TransferDiskCutter() { TransferTool(DiskCutterTable()); }

}  // namespace palvex::tooldb
