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

namespace TR = layout::ToolRecordControls;

// One cell of the slot column and the control whose text it receives, in ascending rows.
struct RowCopy {
  int32_t row;
  const layout::ToolFormControl* control;
};

// Type, model, speed and feed head the column; the dimensions follow.
constexpr RowCopy kEndMillOnRough[] = {
    {5, &TR::kTypeBox},       {6, &TR::kModelBox},        {7, &TR::kSpindleSpeed},    {8, &TR::kFeed},
    {9, &TR::kNoseRadius},    {10, &TR::kTipWidth},       {11, &TR::kTaperAngle},     {12, &TR::kCuttingLength},
    {13, &TR::kShoulderAngle}, {14, &TR::kShankDiameter},
};
constexpr RowCopy kDiskCutterOnRough[] = {
    {5, &TR::kTypeBox},          {6, &TR::kModelBox},         {7, &TR::kSpindleSpeed},   {8, &TR::kFeed},
    {9, &TR::kNoseRadius},       {10, &TR::kTipWidth},        {11, &TR::kTaperAngle},    {12, &TR::kCuttingLength},
    {13, &TR::kCutterDiameter},  {14, &TR::kShaftDiameter},   {15, &TR::kShaftLength},   {16, &TR::kShoulderAngle},
    {17, &TR::kShankDiameter},
};
constexpr RowCopy kEndMillOnGeneration[] = {
    {4, &TR::kTypeBox},        {5, &TR::kModelBox},        {6, &TR::kSpindleSpeed},    {7, &TR::kFeed},
    {34, &TR::kNoseRadius},    {35, &TR::kTipWidth},       {36, &TR::kTaperAngle},     {37, &TR::kCuttingLength},
    {38, &TR::kShoulderAngle}, {39, &TR::kShankDiameter},
};
constexpr RowCopy kDiskCutterOnGeneration[] = {
    {4, &TR::kTypeBox},          {5, &TR::kModelBox},         {6, &TR::kSpindleSpeed},   {7, &TR::kFeed},
    {32, &TR::kNoseRadius},      {33, &TR::kTipWidth},        {34, &TR::kTaperAngle},    {35, &TR::kCuttingLength},
    {36, &TR::kCutterDiameter},  {37, &TR::kShaftDiameter},   {38, &TR::kShaftLength},   {39, &TR::kShoulderAngle},
    {40, &TR::kShankDiameter},
};
constexpr RowCopy kEndMillOnSemitop[] = {
    {5, &TR::kTypeBox},        {6, &TR::kModelBox},        {7, &TR::kSpindleSpeed},    {8, &TR::kFeed},
    {24, &TR::kNoseRadius},    {25, &TR::kTipWidth},       {26, &TR::kTaperAngle},     {27, &TR::kCuttingLength},
    {28, &TR::kShoulderAngle}, {29, &TR::kShankDiameter},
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
  for (const RowCopy& r : rows) sheet.Cells(r.row, column)->SetValue(Value(FormControl(t, *r.control).Text()));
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
  const std::string slotName = vb::CStr(FormControl(t, TR::kSlotList).GetValue());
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
