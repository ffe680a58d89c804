#include "tooldb/tool_record_forms.h"

#include <functional>

#include "host/application.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "tooldb/record_buttons.h"
#include "tooldb/record_check.h"
#include "tooldb/tool_records.h"

namespace palvex::tooldb {
namespace {

// The absence flag belongs to the form instance: a new instance starts with False.
struct FormFlag {
  const host::Form* instance = nullptr;
  bool absent = false;
};
struct FormFlags {
  FormFlag endMill, diskCutter;
};
bool& AbsentFlag(const ToolTable& t) {
  FormFlags& flags = ModuleVariables<FormFlags>();
  FormFlag& flag = &t == &EndMillTable() ? flags.endMill : flags.diskCutter;
  const host::Form* instance = &host::App().UserForms().Get(t.form);
  if (flag.instance != instance) flag = FormFlag{instance, false};
  return flag.absent;
}

// The head and tail that the four buttons share: nothing for an empty model box; otherwise the
// check, the button's own step, and the flag back to False on every way out.
void WithRecordCheck(const ToolTable& t, const std::function<void(const std::string& model, bool absent)>& act) {
  const std::string model = FormControl(t, layout::ToolRecordControls::kModelBox).Text();
  if (model.empty()) return;
  struct ResetOnExit {
    const ToolTable& t;
    ~ResetOnExit() { AbsentFlag(t) = false; }
  } reset{t};
  CheckRecordAbsent(t, t.table, kModelColumn, model);
  act(model, AbsentFlag(t));
}

}  // namespace

void CheckRecordAbsent(const ToolTable& form, const std::string& table, const std::string& field,
                       const std::string& value) {
  // The tool forms look up tools only; the configuration key is the NC-program form's.
  if (table != EndMillTable().table && table != DiskCutterTable().table)
    RaiseError(kErrInvalidCall, "レコードの確認に使えない表です: " + table);
  if (NoRowWithKey(table, field, value)) AbsentFlag(form) = true;
}

bool RecordAbsent(const ToolTable& form) { return AbsentFlag(form); }

RecordOperations ToolRecordOperations(const ToolTable& t) {
  return {"名称・型式",
          [&t] { ShowToolRecord(t); },
          [&t] { AddToolRecord(t); },
          [&t] { UpdateToolRecord(t); },
          [&t] { DeleteToolRecord(t); },
          [&t] { ClearToolInputs(t); }};
}

void LoadToolRecordButton(const ToolTable& t) {
  WithRecordCheck(t, [&](const std::string&, bool absent) { LoadRecordStep(ToolRecordOperations(t), absent); });
}

void AddToolRecordButton(const ToolTable& t) {
  WithRecordCheck(t, [&](const std::string&, bool absent) { AddRecordStep(ToolRecordOperations(t), absent); });
}

void UpdateToolRecordButton(const ToolTable& t) {
  WithRecordCheck(t, [&](const std::string& model, bool absent) {
    UpdateRecordStep(ToolRecordOperations(t), model, absent);
  });
}

void DeleteToolRecordButton(const ToolTable& t) {
  WithRecordCheck(t, [&](const std::string& model, bool absent) {
    DeleteRecordStep(ToolRecordOperations(t), model, absent);
  });
}

}  // namespace palvex::tooldb
