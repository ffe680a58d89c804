#pragma once
#include <string>

#include "tooldb/tool_tables.h"

// The buttons of the end-mill and disk-cutter record forms: each checks whether the model box
// names a stored record, asks where it must, and runs its record operation.
namespace palvex::tooldb {

// Sets the form's absence flag when `table` holds no row whose `field` equals `value` (only the
// system's own table and key names are taken, record_check.h).
void CheckRecordAbsent(const ToolTable& form, const std::string& table, const std::string& field,
                       const std::string& value);
bool RecordAbsent(const ToolTable& form);

void LoadToolRecordButton(const ToolTable& t);
void AddToolRecordButton(const ToolTable& t);
void UpdateToolRecordButton(const ToolTable& t);
void DeleteToolRecordButton(const ToolTable& t);

}  // namespace palvex::tooldb
