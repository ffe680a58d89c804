// Every entry that the workbook template binds is one the library exports, or one that a later
// subsystem will build and that workbook/template/entries-not-built.txt names; a listed entry
// that is built, or that nothing binds any more, fails too, so the list only shrinks.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "headless/forms/form_design.h"
#include "headless/headless_application.h"
#include "headless/workbook/headless_button.h"
#include "headless/workbook/headless_workbook.h"
#include "headless/workbook/headless_worksheet.h"
#include "headless/platform/library_loader.h"
#include "headless/workbook_template.h"

namespace palvex {
namespace {

// Where each bound entry is bound, for the failure message.
std::map<std::string, std::string> BoundEntries() {
  const std::string folder = headless::DefaultTemplateFolder();
  std::map<std::string, std::string> bound;
  auto bind = [&](const std::string& entry, const std::string& where) {
    if (!entry.empty()) bound.emplace(entry, where);
  };
  headless::HeadlessApplication app(folder);
  bind(app.OpenEntry(), "workbook open");
  bind(app.BeforeCloseEntry(), "workbook beforeclose");
  for (int32_t i = 1; i <= app.Book().SheetCount(); ++i) {
    const auto& sheet = app.Book().At(i);
    bind(sheet.ChangeEntry(), sheet.CodeName() + " change");
    bind(sheet.ActivateEntry(), sheet.CodeName() + " activate");
    for (const auto& button : sheet.Buttons()) bind(button->Entry(), sheet.CodeName() + " button " + button->Name());
  }
  for (const auto& [formName, form] : headless::LoadFormDesigns(folder + "/forms")) {
    for (const auto& [event, binding] : form.events) bind(binding.entry, formName + " " + event);
    for (const auto& control : form.controls)
      for (const auto& [event, binding] : control.events)
        bind(binding.entry, formName + "." + control.name + " " + event);
  }
  return bound;
}

struct NotBuiltList {
  std::map<std::string, std::string> subsystemOf;  // entry -> the subsystem that will build it
  std::vector<std::string> faults;                 // lines that are not part of the format
};

NotBuiltList ReadNotBuiltList() {
  static const std::set<std::string> kSubsystems = {"geometry", "profiles", "generation", "nc",      "charts",
                                                    "tooldb",   "jobstore", "workbook"};
  NotBuiltList list;
  std::ifstream in(headless::DefaultTemplateFolder() + "/entries-not-built.txt");
  EXPECT_TRUE(in) << "entries-not-built.txt is missing";
  std::string line, subsystem;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      subsystem = line.substr(1, line.size() - 2);
      if (!kSubsystems.count(subsystem))
        list.faults.push_back("line " + std::to_string(number) + ": no subsystem " + line);
      continue;
    }
    if (subsystem.empty() || line.find_first_of(" \t") != std::string::npos ||
        !list.subsystemOf.emplace(line, subsystem).second)
      list.faults.push_back("line " + std::to_string(number) + ": " + line);
  }
  return list;
}

TEST(TemplateEntries, EveryBoundEntryIsBuiltOrListedAsNotBuilt) {
  headless::LoadedLibrary lib;
  const auto bound = BoundEntries();
  const NotBuiltList notBuilt = ReadNotBuiltList();
  EXPECT_TRUE(notBuilt.faults.empty()) << ::testing::PrintToString(notBuilt.faults);
  ASSERT_FALSE(bound.empty());
  for (const auto& [entry, where] : bound) {
    const bool built = lib.Entry(entry) != nullptr;
    const bool listed = notBuilt.subsystemOf.count(entry) > 0;
    if (built) {
      EXPECT_NE(lib.Symbol(entry), nullptr) << entry << " is in the entry table but not exported";
    }
    EXPECT_TRUE(built || listed) << entry << " (" << where << ") is neither built nor listed as not built";
    EXPECT_FALSE(built && listed) << entry << " is built: delete its line from entries-not-built.txt";
  }
  for (const auto& [entry, subsystem] : notBuilt.subsystemOf)
    EXPECT_TRUE(bound.count(entry)) << entry << " [" << subsystem << "] is listed but the template no longer binds it";
}

}  // namespace
}  // namespace palvex
