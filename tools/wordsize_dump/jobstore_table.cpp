#include <string>

#include "jobstore/job_record.h"
#include "jobstore/job_save.h"
#include "jobstore/stored_job_list.h"
#include "runtime/conversions.h"
#include "tools/wordsize_dump/dump_tables.h"

namespace palvex::wordsize {

// The texts that the job store stores for numbers and stamps, and the disk-cutter sheet's window.
void DumpJobStore(DumpWriter& out) {
  Sequence seq;
  const double fixed[] = {1.0 / 3.0, 66.117, 3.14159265358979, 2.0 / 3.0 * 1e15, 1e-5, -0.1 - 0.2, 123456789012345678.0};
  int i = 0;
  for (double x : fixed) out.Case("jobstore.number." + std::to_string(i++), [&] { return Value(jobstore::NumberText(x)); });
  for (int k = 0; k < 40; ++k) {
    const double x = seq.Next(-1000, 1000) / seq.Next(0.001, 10);
    out.Case("jobstore.number.sampled." + std::to_string(k), [&] { return Value(jobstore::NumberText(x)); });
  }
  for (int k = 0; k < 10; ++k) {
    const double serial = vb::DateSerial(2026, 1 + k, 1 + 2 * k) + vb::TimeSerial(k, 7 * k, 59 - k);
    out.Case("jobstore.stamp." + std::to_string(k), [&] { return Value(jobstore::DateTimeText(serial)); });
  }
  // The stamp of a save: the clock, or the stored stamp a second on when the clock is not past it.
  for (int k = 0; k < 10; ++k) {
    const double stored = vb::DateSerial(2026, 12, 31) + vb::TimeSerial(23, 59, 50 + k);
    const double now = vb::DateSerial(2026, 12, 31) + vb::TimeSerial(23, 59, 55);
    out.Case("jobstore.nextStamp." + std::to_string(k), [&] { return Value(jobstore::DateTimeText(jobstore::NextUpdateTime(now, stored))); });
  }
  for (int k = 0; k < 20; ++k) {
    const double tip = seq.Next(20, 400), root = tip - seq.Next(1, 30);
    out.Case("jobstore.cutterWindow." + std::to_string(k), [&] {
      const jobstore::CutterSheetWindow w = jobstore::CutterSheetFitWindow(tip, root);
      return Value(std::to_string(w.lower) + " " + std::to_string(w.upper) + " " + std::to_string(w.h));
    });
  }
}

}  // namespace palvex::wordsize
