#include "jobstore/tests/job_store_fixture.h"

#include "headless/databases/connection_string.h"
#include "layout/sheet_access.h"
#include "runtime/runtime_error.h"
#include "jobstore/job_load.h"
#include "jobstore/job_save.h"
#include "jobstore/stored_job_list.h"

namespace palvex::jobstore::testing {
namespace {

std::string Example(const std::string& name) {
  return headless::testing::ReadFile(std::string(PALVEX_SOURCE_DIR) + "/examples/" + name);
}

}  // namespace

JobStoreTest::JobStoreTest() {
  previous_ = host::BoundApplication();
  host::BoundApplication() = &app_;
  host_.App().InstallConnectionFactory([] { return std::make_shared<headless::SqliteConnection>(); });
  MakeDatabase();
}

JobStoreTest::~JobStoreTest() {
  other_.reset();
  host::BoundApplication() = previous_;
}

void JobStoreTest::MakeDatabase(const std::string& extraSql) {
  static int made = 0;
  dbPath_ = scratch_.Path() + "/jobs" + std::to_string(++made) + ".db";
  headless::CreateDatabaseFromScript(dbPath_, Example("jobs-schema.sql") + Example("jobs-sample.sql") + extraSql);
  SetJobDatabasePath(dbPath_);
}

void JobStoreTest::SetJobDatabasePath(const std::string& path) { Put("メニュー画面", "K27", Value(path)); }

void JobStoreTest::Put(const std::string& tab, const std::string& address, const Value& v) {
  host::Application& app = host::App();
  host::Worksheet& sheet = app.ActiveWorkbook().Sheet(tab);
  const bool wasProtected = sheet.ProtectContents();
  const bool events = app.EnableEvents();
  app.SetEnableEvents(false);
  sheet.Unprotect();
  sheet.Range(address)->SetValue(v);
  if (wasProtected) layout::Protect(sheet);
  app.SetEnableEvents(events);
}

std::unique_ptr<headless::SqliteConnection> JobStoreTest::OpenSecondConnection() {
  auto c = std::make_unique<headless::SqliteConnection>();
  c->Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + dbPath_ + ";");
  return c;
}

int32_t JobStoreTest::RowCount() {
  auto c = OpenSecondConnection();
  return c->OpenRecordset("SELECT count(*) FROM ALL_DATA")->Field(0).AsLong();
}

Value JobStoreTest::StoredField(int32_t id, const std::string& column) {
  auto c = OpenSecondConnection();
  auto rs = c->OpenRecordset("SELECT " + column + " FROM ALL_DATA WHERE ID = ?", {Value(id)});
  if (rs->Eof()) return Value::Nothing();
  return rs->Field(0);
}

void JobStoreTest::RunSql(const std::string& sql, const std::vector<Value>& parameters) {
  OpenSecondConnection()->Execute(sql, parameters);
}

std::vector<double> JobStoreTest::ChartWindow(const std::string& tab) {
  auto chart = host_.Sheet(tab).ChartObject(1);
  auto value = chart->Axes(host::kValueAxis), category = chart->Axes(host::kCategoryAxis);
  return {value->MinimumScale(), value->MaximumScale(), category->MinimumScale(), category->MaximumScale()};
}

bool JobStoreTest::Save() {
  bool ok = true;
  SaveCurrentJob(ok);
  return ok;
}

void JobStoreTest::SelectListedJob(int32_t id) {
  host::Worksheet& jobs = layout::Sheet(layout::SheetId::wsStoredJobs);
  jobs.Select();
  for (int32_t row = 14; row < 14 + 100000; ++row) {
    const Value v = jobs.Cells(row, 2)->GetValue();
    if (v.IsEmpty()) break;
    if (v.IsNumber() && v.AsDouble() == id) {
      jobs.Cells(row, 5)->Select();
      return;
    }
  }
  ADD_FAILURE() << "job " << id << " is not listed";
}

void JobStoreTest::Load(int32_t id) {
  ListStoredJobs();
  SelectListedJob(id);
  (inOther_ ? *other_ : host_).QueueAnswer(host::kAnswerNo);
  LoadStoredJob();
}

headless::TestHost& JobStoreTest::OtherWorkbook() {
  if (!other_) {
    other_ = std::make_unique<headless::TestHost>();  // binds itself: the first is bound again below
    other_->App().InstallConnectionFactory([] { return std::make_shared<headless::SqliteConnection>(); });
    InOtherWorkbook([&] { SetJobDatabasePath(dbPath_); });
  }
  return *other_;
}

void JobStoreTest::InOtherWorkbook(const std::function<void()>& steps) {
  headless::TestHost& other = OtherWorkbook();
  struct Rebind {
    JobStoreTest& test;
    ~Rebind() {
      test.inOther_ = false;
      host::BoundApplication() = &test.app_;
    }
  } rebind{*this};
  inOther_ = true;
  host::BoundApplication() = &other.App();
  steps();
}

}  // namespace palvex::jobstore::testing
