/*
 * Lets a test put gmock expectations on dialogs and route the code under test to them. The test
 * hands its dialogs to a DialogsOnlyApplication and binds that with a BoundApplicationScope, after
 * which UserDialogs() on the bound application returns the same object. The links are a plain
 * reference and a plain pointer, so the dialogs must outlive the application, and the application
 * must outlive the scope.
 */
#pragma once
#include <gmock/gmock.h>

#include "host/application.h"

namespace palvex::testing {

class MockDialogs : public host::Dialogs {
 public:
  MOCK_METHOD(int32_t, MsgBox, (const std::string&, int32_t, const std::optional<std::string>&), (override));
  MOCK_METHOD(std::optional<std::string>, PickFile, (const std::string&), (override));
  MOCK_METHOD(std::optional<std::string>, BrowseForFolder,
              (const std::string&, int32_t, const std::optional<std::string>&), (override));
};

// An application that offers only its message boxes; everything else is a test failure.
class DialogsOnlyApplication : public host::Application {
 public:
  explicit DialogsOnlyApplication(host::Dialogs& dialogs) : dialogs_(dialogs) {}
  bool ScreenUpdating() const override { return Unused<bool>(); }
  void SetScreenUpdating(bool) override { Unused<int>(); }
  bool EnableEvents() const override { return Unused<bool>(); }
  void SetEnableEvents(bool) override { Unused<int>(); }
  int32_t Calculation() const override { return Unused<int32_t>(); }
  void SetCalculation(int32_t) override { Unused<int>(); }
  void Calculate() override { Unused<int>(); }
  // The dereference is never carried out, because Unused throws first; the pointer type only gives
  // the expression the right form for a reference return.
  host::Workbook& ActiveWorkbook() override { return *Unused<host::Workbook*>(); }
  host::Worksheet& ActiveSheet() override { return *Unused<host::Worksheet*>(); }
  host::RangePtr ActiveCell() override { return Unused<host::RangePtr>(); }
  void ZoomToSelection() override { Unused<int>(); }
  host::RangePtr Intersect(const host::RangePtr&, const host::RangePtr&) override { return Unused<host::RangePtr>(); }
  host::Dialogs& UserDialogs() override { return dialogs_; }
  host::Forms& UserForms() override { return *Unused<host::Forms*>(); }
  host::TextFiles& Files() override { return *Unused<host::TextFiles*>(); }
  std::shared_ptr<host::Connection> NewConnection() override { return Unused<std::shared_ptr<host::Connection>>(); }
  void DebugPrint(const std::string&) override { Unused<int>(); }

 private:
  template <class T>
  static T Unused() {
    // The failure is recorded before the throw, so the test still fails when the code under test
    // catches the RuntimeError.
    ADD_FAILURE() << "the code under test reached a part of the host it should not use";
    throw RuntimeError(kErrHost);
  }
  host::Dialogs& dialogs_;
};

// Binds an application for the length of a test and restores the one before.
class BoundApplicationScope {
 public:
  // The old binding is read in the initializer list, before the body overwrites it. Nested scopes
  // must end in reverse order, or an outdated pointer is put back.
  explicit BoundApplicationScope(host::Application& app) : before_(host::BoundApplication()) {
    host::BoundApplication() = &app;
  }
  ~BoundApplicationScope() { host::BoundApplication() = before_; }
  // A copy would restore the earlier binding in its own destructor, while the first scope is still
  // meant to be active.
  BoundApplicationScope(const BoundApplicationScope&) = delete;
  BoundApplicationScope& operator=(const BoundApplicationScope&) = delete;

 private:
  host::Application* before_;
};

}  // namespace palvex::testing
