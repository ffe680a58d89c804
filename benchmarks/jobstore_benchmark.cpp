/*
 * Each benchmark builds its own Bench, which creates a database in a new temporary folder, binds a
 * headless workbook as the global host and writes the database path into a menu cell. The job
 * store calls are given neither host nor path, so a Bench has to exist before them. Sheet
 * preparation between passes is kept out of the timing.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless/headless_application.h"
#include "headless/databases/sqlite_connection.h"
#include "headless/workbook_template.h"
#include "host/application.h"
#include "jobstore/job_load.h"
#include "jobstore/job_save.h"
#include "jobstore/stored_job_list.h"

// The job store against SQLite files: a save, a list of 10,000 stored jobs and a load.
namespace {

using palvex::Value;

std::string Example(const std::string& name) {
  // A file that cannot be opened gives an empty string here, not an error.
  std::ifstream in(std::string(PALVEX_SOURCE_DIR) + "/examples/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// 9,998 more jobs made from the first, each with its own stamp and customer.
constexpr const char* kMoreJobs = R"(
INSERT INTO ALL_DATA (createdDate, updateTime, productionNum, customerName, partName, partNum, comment, Z, Mn, Pa,
  Beta, Machine, HobGeneration, rough1, rough2, rough3, rough4, rough5, rough6, rough1P, rough2P, rough3P, rough4P,
  rough5P, rough6P, endmil1, endmil2, endmil3, disk1, disk2, disk3, semitop, makeProgram, programInfo, process, tool,
  toolN, offsetN, rotation, feed)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9998)
SELECT createdDate, printf('2027/%02d/%02d %02d:%02d:%02d', 1 + i % 12, 1 + i % 28, i % 24, i % 60, (i * 7) % 60),
  'P-' || i, 'Customer ' || (i % 500), partName, partNum, comment, Z, Mn, Pa, Beta, Machine, HobGeneration, rough1,
  rough2, rough3, rough4, rough5, rough6, rough1P, rough2P, rough3P, rough4P, rough5P, rough6P, endmil1, endmil2,
  endmil3, disk1, disk2, disk3, semitop, makeProgram, programInfo, process, tool, toolN, offsetN, rotation, feed
FROM ALL_DATA, n WHERE ID = 1;
)";

// A workbook bound as the library's host with a job database of the sample and `extra` rows.
class Bench {
 public:
  explicit Bench(const char* extra) : app_(palvex::headless::DefaultTemplateFolder()) {
    char pattern[] = "/tmp/palvex-bench-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so the pattern must be a writable
    // array.
    folder_ = mkdtemp(pattern);
    const std::string path = folder_ + "/jobs.db";
    // The order of the scripts matters: kMoreJobs copies the row of ALL_DATA with ID 1, so the
    // table and that row must exist before it runs.
    palvex::headless::CreateDatabaseFromScript(path, Example("jobs-schema.sql") + Example("jobs-sample.sql") + extra);
    app_.InstallConnectionFactory([] { return std::make_shared<palvex::headless::SqliteConnection>(); });
    palvex::host::BoundApplication() = &app_;
    auto& menu = app_.Book().Sheet("メニュー画面");
    menu.Unprotect();
    menu.Range("K27")->SetValue(Value(path));
    menu.Protect();
  }
  ~Bench() {
    // Members are destroyed after this body, so the global pointer is cleared while app_ still
    // exists.
    palvex::host::BoundApplication() = nullptr;
    std::filesystem::remove_all(folder_);
  }
  palvex::headless::HeadlessApplication& App() { return app_; }

 private:
  palvex::headless::HeadlessApplication app_;
  std::string folder_;
};

void SaveNewJob(benchmark::State& state) {
  Bench bench("");
  auto& jobs = bench.App().Book().SheetByCodeName("wsStoredJobs");
  for (auto _ : state) {
    state.PauseTiming();
    jobs.Unprotect();
    // Emptied before each pass, so every save starts with these cells blank. The database is not
    // reset, so later saves meet the rows of earlier ones.
    jobs.Range("C2:C4")->ClearContents();
    state.ResumeTiming();
    bool ok = true;
    palvex::jobstore::SaveCurrentJob(ok);
    if (!ok) state.SkipWithError("the save failed");
  }
}
BENCHMARK(SaveNewJob)->Unit(benchmark::kMillisecond);

void ListTenThousandJobs(benchmark::State& state) {
  // The script adds 9,998 rows, so the total of 10,000 relies on two jobs in the sample.
  Bench bench(kMoreJobs);
  for (auto _ : state) palvex::jobstore::ListStoredJobs();
}
BENCHMARK(ListTenThousandJobs)->Unit(benchmark::kMillisecond);

void LoadJob(benchmark::State& state) {
  Bench bench("");
  auto& jobs = bench.App().Book().SheetByCodeName("wsStoredJobs");
  palvex::jobstore::ListStoredJobs();
  for (auto _ : state) {
    state.PauseTiming();
    jobs.Select();
    jobs.Range("E15")->Select();
    // One answer is queued per pass, ahead of the load, as no user is there to give it.
    bench.App().Dialogs().QueueAnswer(7);
    state.ResumeTiming();
    palvex::jobstore::LoadStoredJob();
  }
}
BENCHMARK(LoadJob)->Unit(benchmark::kMillisecond);

}  // namespace
