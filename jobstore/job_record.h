#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/object_model.h"
#include "runtime/runtime_error.h"
#include "runtime/value.h"

// The job record: the in-memory image of one ALL_DATA row, gathered from the working sheets by
// CollectJobRecord and written by the save.
namespace palvex::jobstore {

struct JobRecord {
  Value id;  // whatever C2 of the stored-jobs sheet holds
  double createdDate = 0;
  double updateTime = 0;
  std::string productionNum, customerName, partName, partNum, comment, Machine;
  double Z = 0, Mn = 0, Pa = 0, Beta = 0;
  std::vector<std::string> lists;  // one JobCommaList per column of JobListColumns()
};

// The module state of the save: the record and the cancel flag of the changed-keys question.
struct JobRecordSaveState {
  JobRecord record;
  int16_t cancelFlag = 0;
};
JobRecordSaveState& JobRecordSave();

// A save refused because of what a cell holds; the description is the message shown.
class JobRefusal : public RuntimeError {
 public:
  explicit JobRefusal(const std::string& message) : RuntimeError(kErrHost, message) {}
};

// The text form of a cell's value as it is stored: empty, the text itself, a number with at most
// 15 significant digits, a date with its time of day, True/False. An error value refuses the save.
std::string CellText(host::Worksheet& sheet, int32_t row, int32_t column);
// The same for an item of a list, where a "," would shift every later item: refused too.
std::string ListItemText(host::Worksheet& sheet, int32_t row, int32_t column);
// The stored text of a date-time: short date and time of day with seconds.
std::string DateTimeText(double serial);
// The stored text of a number.
std::string NumberText(double x);

// A cell converted to a date-time (empty: the zero date) or to a number (empty: 0).
double CellDate(host::Worksheet& sheet, int32_t row, int32_t column);
double CellNumber(host::Worksheet& sheet, int32_t row, int32_t column);
// The same for the cell at this address ("C5").
std::string CellText(host::Worksheet& sheet, const char* address);
double CellNumber(host::Worksheet& sheet, const char* address);

// Reads every cell of the job into the record; reads only, selects and protects nothing.
void CollectJobRecord();

// True when C2 was empty at collection: the job has no row yet.
bool IsNewJob(const JobRecord& record);
// The id as a bound parameter: a 32-bit whole number (a text that is none fails).
Value JobIdParameter(const Value& id);
// The id as the messages show it.
std::string IdText(const Value& id);

}  // namespace palvex::jobstore
