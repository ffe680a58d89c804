#pragma once
#include <string>

// The machine-configuration buttons of the NC-program form: each asks whether a record of the
// name exists, then explains, asks or hands over to the configuration records.
namespace palvex::nc {

// Sets the form's recordAbsent when no row of `table` has `field` equal to `value`. Only the
// tables and key columns of the system are accepted; any other text is refused.
void CheckRecordAbsent(const std::string& table, const std::string& field, const std::string& value);
bool RecordAbsent();
void ResetRecordAbsent();

void LoadConfigRecord();
void AddConfigRecord();
void UpdateConfigRecord();
void DeleteConfigRecord();

}  // namespace palvex::nc
