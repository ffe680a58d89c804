#include "tooldb/tool_transfer.h"

#include <span>
#include <string>

#include "host/application.h"
#include "host/guards.h"
#include "layout/generation_blocks.h"
#include "layout/sheet_access.h"
#include "runtime/conversions.h"
#include "tooldb/tool_slot_ui.h"
#include "tooldb/tool_slots.h"

namespace palvex::tooldb {
namespace {

constexpr const char* kNotServed = "このシートには転送できる工具欄がありません。\r\n処理を中止します。";
constexpr const char* kNoSlotChosen = "転送先の工具欄が選択されていません。\r\n処理を中止します。";
namespace TR = layout::ToolRecordControls;
namespace Rough = layout::RoughToolRow;
namespace Finishing = layout::ToolRow;
namespace Semitop = layout::SemitopRow;

// One cell of the slot column and the control whose text it receives, in ascending rows.
struct RowCopy {
  int32_t row;
  const layout::ToolFormControl* control;
};

// Type, model, speed and feed head the column; the dimensions follow.
constexpr RowCopy kEndMillOnRough[] = {
    {Rough::kType, &TR::kTypeBox}, {Rough::kModel, &TR::kModelBox},
    {Rough::kSpindleSpeed, &TR::kSpindleSpeed}, {Rough::kFeed, &TR::kFeed},
    {Rough::kNoseRadius, &TR::kNoseRadius}, {Rough::kTipWidth, &TR::kTipWidth},
    {Rough::kTaperAngle, &TR::kTaperAngle}, {Rough::kCuttingLength, &TR::kCuttingLength},
    {Rough::kEndMillShoulderAngle, &TR::kShoulderAngle}, {Rough::kEndMillShankDiameter, &TR::kShankDiameter},
};
constexpr RowCopy kDiskCutterOnRough[] = {
    {Rough::kType, &TR::kTypeBox}, {Rough::kModel, &TR::kModelBox},
    {Rough::kSpindleSpeed, &TR::kSpindleSpeed}, {Rough::kFeed, &TR::kFeed},
    {Rough::kNoseRadius, &TR::kNoseRadius}, {Rough::kTipWidth, &TR::kTipWidth},
    {Rough::kTaperAngle, &TR::kTaperAngle}, {Rough::kCuttingLength, &TR::kCuttingLength},
    {Rough::kCutterDiameter, &TR::kCutterDiameter}, {Rough::kCutterShaftDiameter, &TR::kShaftDiameter},
    {Rough::kCutterShaftLength, &TR::kShaftLength}, {Rough::kCutterShoulderAngle, &TR::kShoulderAngle},
    {Rough::kCutterShankDiameter, &TR::kShankDiameter},
};
constexpr RowCopy kEndMillOnGeneration[] = {
    {Finishing::kType, &TR::kTypeBox}, {Finishing::kModel, &TR::kModelBox},
    {Finishing::kSpindleSpeed, &TR::kSpindleSpeed}, {Finishing::kFeed, &TR::kFeed},
    {Finishing::kEndMillNoseRadius, &TR::kNoseRadius}, {Finishing::kEndMillTipWidth, &TR::kTipWidth},
    {Finishing::kEndMillTaperAngle, &TR::kTaperAngle}, {Finishing::kEndMillCuttingLength, &TR::kCuttingLength},
    {Finishing::kEndMillShoulderAngle, &TR::kShoulderAngle}, {Finishing::kEndMillShankDiameter, &TR::kShankDiameter},
};
constexpr RowCopy kDiskCutterOnGeneration[] = {
    {Finishing::kType, &TR::kTypeBox}, {Finishing::kModel, &TR::kModelBox},
    {Finishing::kSpindleSpeed, &TR::kSpindleSpeed}, {Finishing::kFeed, &TR::kFeed},
    {Finishing::kCutterNoseRadius, &TR::kNoseRadius}, {Finishing::kCutterTipWidth, &TR::kTipWidth},
    {Finishing::kCutterTaperAngle, &TR::kTaperAngle}, {Finishing::kCutterCuttingLength, &TR::kCuttingLength},
    {Finishing::kCutterDiameter, &TR::kCutterDiameter}, {Finishing::kCutterShaftDiameter, &TR::kShaftDiameter},
    {Finishing::kCutterShaftLength, &TR::kShaftLength}, {Finishing::kCutterShoulderAngle, &TR::kShoulderAngle},
    {Finishing::kCutterShankDiameter, &TR::kShankDiameter},
};
constexpr RowCopy kEndMillOnSemitop[] = {
    {Semitop::kType, &TR::kTypeBox}, {Semitop::kModel, &TR::kModelBox},
    {Semitop::kSpindleSpeed, &TR::kSpindleSpeed}, {Semitop::kFeed, &TR::kFeed},
    {Semitop::kNoseRadius, &TR::kNoseRadius}, {Semitop::kTipWidth, &TR::kTipWidth},
    {Semitop::kTaperAngle, &TR::kTaperAngle}, {Semitop::kCuttingLength, &TR::kCuttingLength},
    {Semitop::kShoulderAngle, &TR::kShoulderAngle}, {Semitop::kShankDiameter, &TR::kShankDiameter},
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
    // Column C, whatever the slot list shows.
    WriteRows(t, active, layout::kSemitopToolColumn, rows);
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
  active.Cells(Rough::kKind, *column)->SetValue(Value(t.toolKind));
  WriteRows(t, active, *column, rows);
  if (&t == &EndMillTable())
    MarkEndMillSlot(*column);
  else
    MarkDiskCutterSlot(*column);
}

void TransferEndMill() { TransferTool(EndMillTable()); }
void TransferDiskCutter() { TransferTool(DiskCutterTable()); }

}  // namespace palvex::tooldb
