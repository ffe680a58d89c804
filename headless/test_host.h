#pragma once
#include <string>
#include <vector>

#include "headless/headless_application.h"
#include "headless/workbook/headless_range.h"
#include "headless/workbook_template.h"
#include "host/application.h"

// A headless host with the repository's workbook template, bound as the application of the
// library's code for the length of a test (direct calls of library functions reach it through
// host::App()).
namespace palvex::headless {

class TestHost {
 public:
  explicit TestHost(const std::string& templateFolder = DefaultTemplateFolder()) : app_(templateFolder) {
    previous_ = host::BoundApplication();
    host::BoundApplication() = &app_;
  }
  ~TestHost() { host::BoundApplication() = previous_; }
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  HeadlessApplication& App() { return app_; }
  HeadlessWorkbook& Book() { return app_.Book(); }
  HeadlessWorksheet& Sheet(const std::string& tabName) {
    return static_cast<HeadlessWorksheet&>(app_.Book().Sheet(tabName));
  }
  HeadlessWorksheet& SheetByCode(const std::string& codeName) {
    return static_cast<HeadlessWorksheet&>(app_.Book().SheetByCodeName(codeName));
  }
  // A cell's value, read as the library reads it.
  Value Cell(const std::string& tabName, const std::string& address) {
    return Sheet(tabName).Range(address)->GetValue();
  }
  // Writes as a program does: protection enforced, change event fired while events are on.
  void SetCell(const std::string& tabName, const std::string& address, const Value& v) {
    Sheet(tabName).Range(address)->SetValue(v);
  }

  // Message boxes: answers for the questions to come, and what was shown.
  void QueueAnswer(int32_t answer) { app_.Dialogs().QueueAnswer(answer); }
  const std::vector<MessageBoxRecord>& Boxes() { return app_.Dialogs().Boxes(); }
  std::vector<std::string> Prompts() {
    std::vector<std::string> prompts;
    for (const auto& box : app_.Dialogs().Boxes()) prompts.push_back(box.prompt);
    return prompts;
  }
  const std::vector<std::string>& DialogFailures() { return app_.Dialogs().Failures(); }

 private:
  HeadlessApplication app_;
  host::Application* previous_ = nullptr;
};

}  // namespace palvex::headless
