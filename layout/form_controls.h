#pragma once
#include <cstdint>
#include <string>

// The workbook's user forms and the controls of each that the library addresses, by role: one
// table a form in layout/forms/, one namespace a form here. A role names the control every
// subsystem uses; the template's forms hold the controls themselves.
namespace palvex::layout {

// A numbered family of controls: the i-th (from 1) is the prefix followed by first + i - 1.
struct ControlFamily {
  const char* prefix;
  int32_t first;
  int32_t last;
  std::string Name(int32_t i) const { return prefix + std::to_string(first + i - 1); }
};

// A control of the twin tool record forms, by its name on each (nullptr: that form has none).
struct ToolFormControl {
  const char* onEndMillForm;
  const char* onDiskCutterForm;
};

#define PALVEX_FORM(name) inline constexpr const char* kFormName = name;
#define PALVEX_CONTROL(role, name, kind) inline constexpr const char* role = name;
#define PALVEX_CONTROLS(role, prefix, first, last, kind) inline constexpr ControlFamily role{prefix, first, last};

namespace NcProgramControls {
#include "layout/forms/NcProgramForm.def"
// The toggle buttons in the order of their change entry's number.
inline constexpr const char* kOutputSwitches[] = {kHeadPercentSwitch, kEndPercentSwitch, kOutputFileOSwitch};
}  // namespace NcProgramControls
namespace RackProfileControls {
#include "layout/forms/RackProfileForm.def"
}
namespace ChartZoomControls {
#include "layout/forms/ChartZoomForm.def"
}
namespace PassDivisionControls {
#include "layout/forms/PassDivisionForm.def"
}
namespace RootPassControls {
#include "layout/forms/RootPassForm.def"
}
namespace ThicknessConversionControls {
#include "layout/forms/ThicknessConversionForm.def"
}
namespace DatePickerControls {
#include "layout/forms/DatePickerForm.def"
}

#undef PALVEX_FORM
#undef PALVEX_CONTROL
#undef PALVEX_CONTROLS

namespace ToolRecordControls {
#define PALVEX_TOOL_FORMS(endMill, diskCutter)               \
  inline constexpr const char* kEndMillForm = endMill; \
  inline constexpr const char* kDiskCutterForm = diskCutter;
#define PALVEX_TOOL_CONTROL(role, endMill, diskCutter, kind) inline constexpr ToolFormControl role{endMill, diskCutter};
#include "layout/forms/tool_record_forms.def"
#undef PALVEX_TOOL_FORMS
#undef PALVEX_TOOL_CONTROL
}  // namespace ToolRecordControls

}  // namespace palvex::layout
