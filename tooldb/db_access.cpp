/*
 * Keeps one shared connection, recordset and statement text in the state behind DbAccess(): the
 * open functions put a connection there, ExecuteStatement and OpenQuery work on it, and
 * CloseDatabase takes it away. DatabaseOperation wraps that sequence so that leaving its scope
 * through an exception still rolls back and closes. RunDatabaseWriter and RunDatabaseReader stand
 * around such operations and turn a RuntimeError into a message and debug lines. The two pickers
 * ask through a dialog and write the choice into the menu sheet.
 */
#include "tooldb/db_access.h"

#include "host/application.h"
#include "runtime/conversions.h"
#include "runtime/fatal_stop.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"

namespace palvex::tooldb {
namespace {

constexpr const char* kProviderPart = "Provider=Microsoft.ACE.OLEDB.12.0;";
constexpr const char* kCancelled = "キャンセルされました。";
constexpr const char* kFolderPrompt = "フォルダを選んでください";
constexpr int32_t kFolderOptions = 17;  // file-system folders only (1) with an edit box (16)
constexpr const char* kStopped = "処理を中止します。";

host::Worksheet& MenuSheet() { return layout::Sheet(layout::SheetId::wsMenu); }

void OpenDatabaseNamedIn(const char* cell, bool withRecordset) {
  const std::string path = vb::CStr(MenuSheet().Range(cell)->GetValue());
  DbAccessState& db = DbAccess();
  // Replacing the shared pointer does not end the connection of an operation still running,
  // because that operation keeps its own reference in connection_.
  db.dbConnection = host::App().NewConnection();
  if (withRecordset) db.dbRecordset.reset();
  // An empty path would leave the provider to guess a file; no database file is ever made here.
  if (path.empty())
    RaiseError(kErrHost, std::string("データベースファイルが ") + layout::TabName(layout::SheetId::wsMenu) + " の " + cell + " に指定されていません。");
  db.dbConnection->Open(std::string(kProviderPart) + "Data Source=" + path + ";");
}

host::Connection& HeldConnection() {
  DbAccessState& db = DbAccess();
  if (!db.dbConnection) RaiseError(kErrObjectVariable);
  return *db.dbConnection;
}

// The module terminator releases both objects, which closes whatever is still open.
void ReleaseHandles() {
  DbAccessState& db = DbAccess();
  if (db.dbRecordset) {
    // Errors are swallowed separately for each object, so a recordset that refuses to close does
    // not keep the connection open.
    try { db.dbRecordset->Close(); } catch (...) {}
  }
  if (db.dbConnection && db.dbConnection->IsOpen()) {
    try { db.dbConnection->Close(); } catch (...) {}
  }
  // The fresh state also empties sqlText, outputFolder and the picked date.
  db = DbAccessState{};
}

const ModuleRegistrar kDbAccessLifecycle(60, [] {}, ReleaseHandles);

}  // namespace

DbAccessState& DbAccess() { return ModuleVariables<DbAccessState>(); }

void OpenToolDatabase(bool withRecordset) { OpenDatabaseNamedIn(layout::MenuCells::kToolDatabasePath, withRecordset); }
void OpenJobDatabase(bool withRecordset) { OpenDatabaseNamedIn(layout::MenuCells::kJobDatabasePath, withRecordset); }

void CloseDatabase(bool withRecordset) {
  DbAccessState& db = DbAccess();
  if (withRecordset) {
    // Checked before anything is closed: without a recordset the call fails with the connection
    // still held.
    if (!db.dbRecordset) RaiseError(kErrObjectVariable);
    db.dbRecordset->Close();
  }
  HeldConnection().Close();
  // Released even when withRecordset is false, so that no recordset stays behind on a closed
  // connection.
  db.dbRecordset.reset();
  db.dbConnection.reset();
}

void ExecuteStatement(const std::string& sql, const std::vector<Value>& parameters) {
  // Stored before the connection is looked up, so that a failure report carries this text even
  // when no connection is held.
  DbAccess().sqlText = sql;
  HeldConnection().Execute(sql, parameters);
}

host::Recordset& OpenQuery(const std::string& sql, const std::vector<Value>& parameters) {
  DbAccessState& db = DbAccess();
  db.sqlText = sql;
  host::Connection& connection = HeldConnection();
  // The same recordset serves the next statement: closed first, then opened again.
  if (db.dbRecordset) {
    try { db.dbRecordset->Close(); } catch (const RuntimeError&) {}
  }
  db.dbRecordset.reset();
  db.dbRecordset = connection.OpenRecordset(sql, parameters);
  // The shared state owns the recordset, so the reference must not be used after the next
  // OpenQuery or CloseDatabase.
  return *db.dbRecordset;
}

void PickFileToCell(int16_t row, int16_t column) {
  host::Application& app = host::App();
  const std::string start = app.ActiveWorkbook().Path() + "\\";
  const auto chosen = app.UserDialogs().PickFile(start);
  if (!chosen) {
    app.UserDialogs().MsgBox(kCancelled);
    return;
  }
  host::Worksheet& menu = MenuSheet();
  layout::SheetUnprotected unprotected(menu);
  menu.Cells(row, column)->SetValue(Value(*chosen));
}

void PickOutputFolder() {
  host::Application& app = host::App();
  const auto folder = app.UserDialogs().BrowseForFolder(kFolderPrompt, kFolderOptions, std::nullopt);
  if (!folder) {
    app.UserDialogs().MsgBox(kStopped, host::kMsgCritical);
    // The code after this block reads *folder unchecked and so relies on EndProgram not returning.
    EndProgram();
  }
  DbAccess().outputFolder = *folder;
  host::Worksheet& menu = layout::SheetByTab(layout::SheetId::wsMenu);
  layout::SheetUnprotected unprotected(menu);
  menu.Range(layout::MenuCells::kOutputFolder)->SetValue(Value(DbAccess().outputFolder));
}

DatabaseOperation::DatabaseOperation(DatabaseFile file, bool withRecordset) : withRecordset_(withRecordset) {
  try {
    if (file == DatabaseFile::Tool)
      OpenToolDatabase(withRecordset);
    else
      OpenJobDatabase(withRecordset);
  } catch (...) {
    // The object that failed to open is not left behind for the next operation.
    DbAccess().dbConnection.reset();
    throw;
  }
  // This second reference lets Abandon tell its own handles from those of an operation opened
  // later.
  connection_ = DbAccess().dbConnection;
}

DatabaseOperation::~DatabaseOperation() { Abandon(); }

void DatabaseOperation::BeginTrans() {
  HeldConnection().BeginTrans();
  // Set only once BeginTrans has succeeded, so a failed start is not followed by a rollback.
  inTransaction_ = true;
}

void DatabaseOperation::CommitTrans() {
  HeldConnection().CommitTrans();
  // If the commit throws, the flag stays true and Abandon still tries the rollback.
  inTransaction_ = false;
}

void DatabaseOperation::Close() {
  // If this throws, connection_ is still set and the destructor finishes the cleanup; after a good
  // close it is null and Abandon does nothing.
  CloseDatabase(withRecordset_);
  connection_.reset();
}

// Runs from the destructor, possibly while another exception is in flight, so errors from the
// rollback and the closes are swallowed. The rollback comes first because it needs the connection
// still open.
void DatabaseOperation::Abandon() {
  if (!connection_) return;
  DbAccessState& db = DbAccess();
  if (inTransaction_) {
    inTransaction_ = false;
    try { connection_->RollbackTrans(); } catch (...) {}
  }
  // If another operation has since put its own connection into the shared state, its handles are
  // left alone and only connection_ is closed.
  if (db.dbConnection == connection_) {
    if (db.dbRecordset) {
      try { db.dbRecordset->Close(); } catch (...) {}
    }
    db.dbRecordset.reset();
    db.dbConnection.reset();
  }
  if (connection_->IsOpen()) {
    try { connection_->Close(); } catch (...) {}
  }
  connection_.reset();
}

void ReportDatabaseFailure(const std::string& description) {
  host::Application& app = host::App();
  app.UserDialogs().MsgBox(description);
  app.DebugPrint(description);
  // CloseDatabase does not clear sqlText, so when the open itself fails this prints the last
  // statement recorded earlier, if there is one.
  app.DebugPrint(DbAccess().sqlText);
}

void RunDatabaseWriter(DatabaseFile file, const std::function<void()>& statements,
                       const std::function<void()>& afterClose) {
  try {
    {
      // The inner block destroys the operation before afterClose runs, so afterClose can open the
      // database again, as FillPostConfigList does. When a statement throws, unwinding rolls back
      // and closes before the message box waits for the user.
      DatabaseOperation operation(file, false);
      operation.BeginTrans();
      statements();
      operation.CommitTrans();
      operation.Close();
    }
    // After the commit a failure is still reported, but the committed change stays.
    if (afterClose) afterClose();
  } catch (const RuntimeError& e) {
    ReportDatabaseFailure(e.Description());
  }
}

void RunDatabaseReader(const std::function<void()>& reading) {
  try {
    reading();
  } catch (const RuntimeError& e) {
    ReportDatabaseFailure(e.Description());
  }
}

}  // namespace palvex::tooldb
