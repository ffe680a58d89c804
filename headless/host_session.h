#pragma once
#include <memory>
#include <string>

#include "headless/databases/sqlite_handle_pool.h"
#include "headless/forms/headless_forms.h"
#include "headless/forms/headless_text_files.h"
#include "headless/headless_application.h"
#include "headless/platform/library_loader.h"
#include "headless/workbook_template.h"

namespace palvex::headless {

struct HostSessionOptions {
  // The workbook template (its forms in the forms/ subfolder).
  std::string templateFolder = DefaultTemplateFolder();
  // The workbook's folder (Workbook.Path): where the system puts what it writes next to the
  // workbook. Empty: the template's own.
  std::string workbookFolder;
  // Load the library of this word size and resolve every entry through it. Without it, entries
  // are those linked into the program (test programs link the library's objects).
  bool loadLibrary = false;
  std::string libraryPath = PALVEX_LIBRARY_PATH;
};

// A complete headless host: the workbook from the template with the forms, the database
// connections over SQLite (their handles pooled while the session runs) and the text files
// installed, and optionally the library loaded.
class HostSession {
 public:
  explicit HostSession(const HostSessionOptions& options = {});
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  HeadlessApplication& App() { return *app_; }
  HeadlessForms& Forms() { return *forms_; }
  HeadlessTextFiles& Files() { return *files_; }
  LoadedLibrary* Library() { return library_.get(); }
  SqliteHandlePool& DatabaseHandles() { return *handles_; }

  // Hands the application to the library (its start procedure), or binds it as the
  // application of the linked-in code. Stop undoes it and closes the pooled database handles;
  // the destructor stops a started session.
  void Start();
  void Stop();
  bool Started() const { return started_; }

 private:
  std::unique_ptr<LoadedLibrary> library_;
  std::shared_ptr<SqliteHandlePool> handles_ = std::make_shared<SqliteHandlePool>();
  std::unique_ptr<HeadlessApplication> app_;
  HeadlessForms* forms_ = nullptr;
  HeadlessTextFiles* files_ = nullptr;
  host::Application* previous_ = nullptr;
  bool started_ = false;
};

}  // namespace palvex::headless
