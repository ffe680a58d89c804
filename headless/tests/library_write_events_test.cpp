#include <gtest/gtest.h>

#include "headless/headless_application.h"
#include "runtime/entry_table.h"

// A cell written by the library itself (a command run from a button, through host::App()) fires
// the written sheet's change event like a person's typing does; the sheet code relies on it.
namespace {

std::vector<std::string>& Seen() {
  static std::vector<std::string> seen;
  return seen;
}

void HeadlessTestSeeChange(palvex::Value* target) {
  palvex::RunCommandFrame([&] {
    auto range = target->ObjectAs<palvex::host::Range>();
    Seen().push_back(range->Sheet().Name() + " " + range->Address());
  });
}
PALVEX_REGISTER_COMMAND(HeadlessTestSeeChange);

void HeadlessTestLibraryWrites() {
  palvex::RunCommandFrame([&] {
    palvex::host::Worksheet& other = palvex::host::App().ActiveWorkbook().Sheet(2);
    other.Range("B5")->SetValue(palvex::Value(7.0));
    other.Range("C6:D7")->ClearContents();
  });
}
PALVEX_REGISTER_COMMAND(HeadlessTestLibraryWrites);

}  // namespace

namespace palvex::headless {
namespace {

TEST(LibraryWrites, FireTheChangeEventOfTheSheetTheyWrite) {
  HeadlessApplication app;
  HeadlessWorksheet& one = app.Book().AddSheet("One", "wsOne");
  HeadlessWorksheet& two = app.Book().AddSheet("Two", "wsTwo");
  host::BoundApplication() = &app;
  Seen().clear();
  two.SetChangeEntry("HeadlessTestSeeChange");
  one.AddButton("CommandButton1", "Go", "HeadlessTestLibraryWrites", true);
  app.PressButton("One", "CommandButton1");
  host::BoundApplication() = nullptr;
  EXPECT_EQ(Seen(), (std::vector<std::string>{"Two $B$5", "Two $C$6:$D$7"}));
  EXPECT_EQ(two.Range("B5")->GetValue(), Value(7.0));
  EXPECT_TRUE(app.UnresolvedEntries().empty());
}

}  // namespace
}  // namespace palvex::headless
