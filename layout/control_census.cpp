#include "layout/control_census.h"

#include <span>

#include "layout/form_controls.h"
#include "layout/machining_processes.h"
#include "layout/sheet_buttons.h"
#include "runtime/runtime_error.h"

namespace palvex::layout {
namespace {

// One line of a form's table: a single control (first = last = 0) or a numbered family.
struct CataloguedControl {
  const char* name;
  int32_t first;
  int32_t last;
  const char* kind;
};

struct CataloguedForm {
  const char* form;
  std::span<const CataloguedControl> controls;
};

#define PALVEX_FORM(name)
#define PALVEX_CONTROL(role, name, kind) {name, 0, 0, #kind},
#define PALVEX_CONTROLS(role, prefix, first, last, kind) {prefix, first, last, #kind},
constexpr CataloguedControl kNcProgramForm[] = {
#include "layout/forms/NcProgramForm.def"
};
constexpr CataloguedControl kRackProfileForm[] = {
#include "layout/forms/RackProfileForm.def"
};
constexpr CataloguedControl kChartZoomForm[] = {
#include "layout/forms/ChartZoomForm.def"
};
constexpr CataloguedControl kPassDivisionForm[] = {
#include "layout/forms/PassDivisionForm.def"
};
constexpr CataloguedControl kRootPassForm[] = {
#include "layout/forms/RootPassForm.def"
};
constexpr CataloguedControl kThicknessConversionForm[] = {
#include "layout/forms/ThicknessConversionForm.def"
};
constexpr CataloguedControl kDatePickerForm[] = {
#include "layout/forms/DatePickerForm.def"
};
#undef PALVEX_FORM
#undef PALVEX_CONTROL
#undef PALVEX_CONTROLS

#define PALVEX_TOOL_FORMS(endMill, diskCutter)
#define PALVEX_TOOL_CONTROL(role, endMill, diskCutter, kind) {endMill, 0, 0, #kind},
constexpr CataloguedControl kEndMillForm[] = {
#include "layout/forms/tool_record_forms.def"
};
#undef PALVEX_TOOL_CONTROL
#define PALVEX_TOOL_CONTROL(role, endMill, diskCutter, kind) {diskCutter, 0, 0, #kind},
constexpr CataloguedControl kDiskCutterForm[] = {
#include "layout/forms/tool_record_forms.def"
};
#undef PALVEX_TOOL_CONTROL
#undef PALVEX_TOOL_FORMS

const CataloguedForm kForms[] = {
    {NcProgramControls::kFormName, kNcProgramForm},
    {RackProfileControls::kFormName, kRackProfileForm},
    {ChartZoomControls::kFormName, kChartZoomForm},
    {PassDivisionControls::kFormName, kPassDivisionForm},
    {RootPassControls::kFormName, kRootPassForm},
    {ThicknessConversionControls::kFormName, kThicknessConversionForm},
    {DatePickerControls::kFormName, kDatePickerForm},
    {ToolRecordControls::kEndMillForm, kEndMillForm},
    {ToolRecordControls::kDiskCutterForm, kDiskCutterForm},
};

void CheckControl(const host::Forms& forms, const char* form, const std::string& name, const char* kind,
                  std::vector<std::string>& missing) {
  const std::string found = forms.DesignedControlType(form, name);
  const std::string where = std::string("form ") + form + ": " + std::string(kind) + " \"" + name + "\"";
  if (found.empty())
    missing.push_back(where);
  else if (found != kind)
    missing.push_back(where + " is a " + found);
}

void CheckForm(const host::Forms& forms, const CataloguedForm& entry, std::vector<std::string>& missing) {
  if (!forms.HasDesign(entry.form)) {
    missing.push_back(std::string("form ") + entry.form);
    return;
  }
  for (const CataloguedControl& c : entry.controls) {
    if (!c.name) continue;  // a control the twin has and this form has not
    if (c.first == 0) {
      CheckControl(forms, entry.form, c.name, c.kind, missing);
      continue;
    }
    for (int32_t n = c.first; n <= c.last; ++n)
      CheckControl(forms, entry.form, c.name + std::to_string(n), c.kind, missing);
  }
}

bool HasButton(host::Worksheet& sheet, const char* name) {
  try {
    return sheet.Button(name) != nullptr;
  } catch (const RuntimeError&) {
    return false;
  }
}

host::Worksheet* SheetWithCodeName(host::Workbook& book, const char* codeName) {
  for (int32_t i = 1; i <= book.SheetCount(); ++i)
    if (book.Sheet(i).CodeName() == codeName) return &book.Sheet(i);
  return nullptr;
}

void CheckForms(const host::Forms& forms, std::vector<std::string>& missing) {
  for (const CataloguedForm& form : kForms) CheckForm(forms, form, missing);
  // The process check boxes are named with their processes.
  if (forms.HasDesign(NcProgramControls::kFormName))
    for (const MachiningProcess& p : kMachiningProcesses)
      CheckControl(forms, NcProgramControls::kFormName, p.checkBox, "CheckBox", missing);
}

void CheckSheetButtons(host::Workbook& book, std::vector<std::string>& missing) {
  for (const SheetButtonEntry& button : kSheetButtons) {
    // A missing sheet is reported by the sheet census already.
    host::Worksheet* sheet = SheetWithCodeName(book, CodeName(button.sheet));
    if (sheet && !HasButton(*sheet, button.name))
      missing.push_back(std::string("sheet ") + CodeName(button.sheet) + ": button \"" + button.name + "\"");
  }
}

}  // namespace

void AddMissingControls(host::Application& app, std::vector<std::string>& missing) {
  const host::Forms* forms = nullptr;
  try {
    forms = &app.UserForms();
  } catch (const RuntimeError&) {
    // As the reset's EndForms: a host without forms.
  }
  if (forms) CheckForms(*forms, missing);
  CheckSheetButtons(app.ActiveWorkbook(), missing);
}

}  // namespace palvex::layout
