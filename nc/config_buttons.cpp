#include "nc/config_buttons.h"

#include <functional>

#include "runtime/reset_registry.h"
#include "tooldb/nc_program_form.h"
#include "tooldb/post_config_db.h"
#include "tooldb/record_buttons.h"
#include "tooldb/record_check.h"

namespace palvex::nc {

namespace NC = layout::NcProgramControls;
namespace {

struct ConfigButtonsState {
  bool recordAbsent = false;
};
ConfigButtonsState& State() { return ModuleVariables<ConfigButtonsState>(); }

// The common head of the four buttons; the flag is reset however the click ends.
void WithRecordCheck(const std::function<void(const std::string& name, bool absent)>& act) {
  const std::string name = tooldb::NcControl(NC::kConfigList).Text();
  if (name.empty()) return;
  struct ResetOnExit {
    ~ResetOnExit() { ResetRecordAbsent(); }
  } reset;
  CheckRecordAbsent("POST_PROGRAM", "POST_NAME", name);
  act(name, RecordAbsent());
}

const tooldb::RecordOperations& ConfigOperations() {
  static const tooldb::RecordOperations operations{"設備（設定）リスト",
                                                    tooldb::ShowPostConfig,
                                                    tooldb::AddPostConfig,
                                                    tooldb::UpdatePostConfig,
                                                    tooldb::DeletePostConfig,
                                                    tooldb::ClearPostConfigInputs};
  return operations;
}

}  // namespace

void CheckRecordAbsent(const std::string& table, const std::string& field, const std::string& value) {
  if (tooldb::NoRowWithKey(table, field, value)) State().recordAbsent = true;
}

bool RecordAbsent() { return State().recordAbsent; }
void ResetRecordAbsent() { State().recordAbsent = false; }

void LoadConfigRecord() {
  WithRecordCheck([](const std::string&, bool absent) { tooldb::LoadRecordStep(ConfigOperations(), absent); });
}

void AddConfigRecord() {
  WithRecordCheck([](const std::string&, bool absent) { tooldb::AddRecordStep(ConfigOperations(), absent); });
}

void UpdateConfigRecord() {
  WithRecordCheck(
      [](const std::string& name, bool absent) { tooldb::UpdateRecordStep(ConfigOperations(), name, absent); });
}

void DeleteConfigRecord() {
  WithRecordCheck(
      [](const std::string& name, bool absent) { tooldb::DeleteRecordStep(ConfigOperations(), name, absent); });
}

}  // namespace palvex::nc
