#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "host/forms.h"
#include "layout/form_controls.h"

// The two tool tables and the record forms that keep them. End mills and disk cutters are
// twins: one description per table, and every record, list and form operation works from it.
namespace palvex::tooldb {

// A non-key column of a tool table and the control of the record form that holds its value.
struct ToolColumn {
  const char* column;
  const layout::ToolFormControl* control;
};

struct ToolTable {
  const char* table;  // ENDMIL, DISK
  const char* form;   // EndMillForm, DiskCutterForm
  const char* layout::ToolFormControl::*onForm;  // a control's name on that form
  const char* toolKind;  // the kind text a roughing slot's row 4 holds
  std::span<const ToolColumn> columns;  // every column but model, in table order
  const char* fourthFilterColumn;       // topland / cutDia
  // Columns of "DB連携保存" whose cells from row 3 down are the type and maker input lists.
  int32_t typeListColumn;
  int32_t makerListColumn;
};

const ToolTable& EndMillTable();
const ToolTable& DiskCutterTable();

inline constexpr const char* kModelColumn = "model";
// The four filter lists in the order their conditions join.
inline constexpr const layout::ToolFormControl* kFilterLists[] = {
    &layout::ToolRecordControls::kTypeFilter, &layout::ToolRecordControls::kMakerFilter,
    &layout::ToolRecordControls::kNoseRadiusFilter, &layout::ToolRecordControls::kFourthFilter};
inline constexpr const char* kAllEntries = "全て";

// A control of the form's default instance (created on first use).
host::Control& FormControl(const ToolTable& t, const layout::ToolFormControl& control);

}  // namespace palvex::tooldb
