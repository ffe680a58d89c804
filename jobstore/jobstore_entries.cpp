// Expands the entry table of the job store into the library's exported entries.
#include "jobstore/job_load.h"
#include "jobstore/job_record.h"
#include "jobstore/job_save.h"
#include "jobstore/stored_job_list.h"
#include "runtime/conversions.h"
#include "runtime/entry_declaration.h"

using palvex::Value;
namespace jobstore = palvex::jobstore;

namespace {
// The save reads the caller's flag and hands back what it became.
void SaveWithFlag(Value* ok) {
  if (!ok) palvex::RaiseError(palvex::kErrObjectVariable);
  bool flag = palvex::vb::CBool(*ok);
  jobstore::SaveCurrentJob(flag);
  *ok = Value(flag);
}
}  // namespace

#include "jobstore/jobstore_entries.def"
