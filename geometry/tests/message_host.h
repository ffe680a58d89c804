/*
 * Constructing a MessageHost stores its address in host::BoundApplication(), so code under test
 * that asks the bound application for its dialogs gets the recorder, and each MsgBox call is
 * appended to a list that the test reads afterwards. The remaining members of both classes end in
 * one shared function that raises a runtime error. The binding lasts exactly as long as the
 * MessageHost object.
 */
#pragma once
// A host that only shows message boxes, recording them. New tests use headless::TestHost
// (headless/test_host.h); this stays for the tests of other folders that include it.
// Everything else of the application is outside what these tests reach and fails loudly.
#include <string>
#include <vector>

#include "host/application.h"
#include "runtime/runtime_error.h"

namespace palvex::testing {

struct ShownMessage {
  std::string prompt;
  int32_t buttons;
  // True when the caller passed no title; an empty string passed as the title still gives false.
  bool defaultTitle;
};

class RecordingDialogs : public host::Dialogs {
 public:
  std::vector<ShownMessage> shown;
  int32_t MsgBox(const std::string& prompt, int32_t buttons, const std::optional<std::string>& title) override {
    shown.push_back({prompt, buttons, !title.has_value()});
    // The box is answered with OK at once, so code that branches on another answer cannot be
    // tested with this class.
    return host::kAnswerOk;
  }
  std::optional<std::string> PickFile(const std::string&) override { Unreached(); }
  std::optional<std::string> BrowseForFolder(const std::string&, int32_t, const std::optional<std::string>&) override {
    Unreached();
  }
  // Being [[noreturn]], it lets overrides that must return a value or a reference end without a
  // return statement.
  [[noreturn]] static void Unreached() { RaiseError(kErrHost, "not part of the message host"); }
};

class MessageHost : public host::Application {
 public:
  RecordingDialogs dialogs;
  MessageHost() { host::BoundApplication() = this; }
  // The binding is cleared to null, not set back to an earlier host, so the lifetimes of two such
  // hosts must not overlap.
  ~MessageHost() override { host::BoundApplication() = nullptr; }

  host::Dialogs& UserDialogs() override { return dialogs; }

  bool ScreenUpdating() const override { Unreached(); }
  void SetScreenUpdating(bool) override { Unreached(); }
  bool EnableEvents() const override { Unreached(); }
  void SetEnableEvents(bool) override { Unreached(); }
  int32_t Calculation() const override { Unreached(); }
  void SetCalculation(int32_t) override { Unreached(); }
  void Calculate() override { Unreached(); }
  host::Workbook& ActiveWorkbook() override { Unreached(); }
  host::Worksheet& ActiveSheet() override { Unreached(); }
  host::RangePtr ActiveCell() override { Unreached(); }
  void ZoomToSelection() override { Unreached(); }
  host::RangePtr Intersect(const host::RangePtr&, const host::RangePtr&) override { Unreached(); }
  host::Forms& UserForms() override { Unreached(); }
  host::TextFiles& Files() override { Unreached(); }
  std::shared_ptr<host::Connection> NewConnection() override { Unreached(); }
  void DebugPrint(const std::string&) override { Unreached(); }

 private:
  [[noreturn]] static void Unreached() { RecordingDialogs::Unreached(); }
};

}  // namespace palvex::testing
