/*
 * Builds the application with its forms, text files and database connections, and binds it between
 * Start and Stop. With a library, entries resolve through it and it receives the application;
 * otherwise the application goes into the slot of host::BoundApplication, whose former value Stop
 * puts back.
 */
#include "headless/host_session.h"

#include "headless/cells/formula_evaluator.h"
#include "headless/databases/sqlite_connection.h"

namespace palvex::headless {

HostSession::HostSession(const HostSessionOptions& options) {
  // library_ is declared before app_, so it is destroyed after it and its code outlasts the
  // application.
  if (options.loadLibrary) library_ = std::make_unique<LoadedLibrary>(options.libraryPath);
  app_ = std::make_unique<HeadlessApplication>(options.templateFolder);
  if (!options.workbookFolder.empty()) app_->Book().SetPath(options.workbookFolder);

  auto forms = HeadlessForms::FromFolder(options.templateFolder + "/forms");
  forms_ = forms.get();
  auto files = std::make_unique<HeadlessTextFiles>();
  files_ = files.get();
  app_->InstallForms(std::move(forms));
  app_->InstallTextFiles(std::move(files));
  app_->InstallConnectionFactory([handles = handles_] { return std::make_shared<SqliteConnection>(handles); });
  if (library_) {
    EntryResolver resolver = ResolverOver(library_->Entries());
    forms_->SetEntryResolver(resolver);
    app_->SetEntryResolver(resolver);
    // Comes after the resolver is set, because installing an evaluator can compute formulas at
    // once.
    app_->SetFormulaEvaluator(&EvaluateFormula);  // recompute the formulas with the library's functions
  }
}

HostSession::~HostSession() {
  if (started_) Stop();
}

void HostSession::Start() {
  if (started_) return;
  if (library_) {
    library_->Start(*app_);
  } else {
    previous_ = host::BoundApplication();
    host::BoundApplication() = app_.get();
  }
  // Reached only when the start succeeded; after a throw the destructor calls no Stop.
  started_ = true;
}

void HostSession::Stop() {
  if (!started_) return;
  started_ = false;
  if (library_)
    library_->Stop();
  else
    host::BoundApplication() = previous_;
  handles_->Empty();
}

}  // namespace palvex::headless
