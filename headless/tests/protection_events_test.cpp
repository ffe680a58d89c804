/*
 * Checks how the headless workbook enforces sheet protection and raises sheet, button and workbook
 * events. Handlers are registered as commands, and a sheet, button or workbook refers to them by
 * name; most leave a trace in Calls(), which the tests compare in order. The Sheets fixture clears
 * that trace and binds its application first, because handlers reach the application through
 * host::App() and the trace outlives a test. Refused operations surface as RuntimeError, and
 * several tests then check that the old state is still there. Later tests cover sheet lookup,
 * formulas entered as values, hyperlinks and charts.
 */
#include <gtest/gtest.h>

#include "headless/headless_application.h"
#include "headless/workbook/headless_range.h"
#include "host/guards.h"
#include "runtime/conversions.h"
#include "runtime/entry_table.h"
#include "runtime/runtime_error.h"

namespace {

// Entries the sheets of this test call, as the library's would be called.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// The changed range arrives as an object inside a Value. One entry is recorded per event, not per
// cell, with an absolute address such as $B$2:$C$3.
void HeadlessTestChange(palvex::Value* target) {
  palvex::RunCommandFrame([&] {
    auto range = target->ObjectAs<palvex::host::Range>();
    Calls().push_back("change " + range->Address());
  });
}
PALVEX_REGISTER_COMMAND(HeadlessTestChange);

void HeadlessTestActivate() {
  palvex::RunCommandFrame([&] { Calls().push_back("activate " + palvex::host::App().ActiveSheet().Name()); });
}
PALVEX_REGISTER_COMMAND(HeadlessTestActivate);

// A change handler that writes into its own sheet with events off, as the sheet modules do.
void HeadlessTestEchoChange(palvex::Value* target) {
  palvex::RunCommandFrame([&] {
    auto range = target->ObjectAs<palvex::host::Range>();
    // Events stay off until this guard leaves scope. Without it the write to Z1 would raise the
    // same event again, and Z1 would end up holding its own address instead of the one first
    // written to.
    palvex::host::EventsOff off;
    range->Sheet().Range("Z1")->SetValue(palvex::Value(range->Address()));
  });
}
PALVEX_REGISTER_COMMAND(HeadlessTestEchoChange);

// The answer travels back through the pointer: once true is stored there, RequestClose returns
// false.
void HeadlessTestBeforeClose(palvex::Value* cancel) {
  palvex::RunCommandFrame([&] {
    Calls().push_back("before close");
    static const palvex::Value kCancel(true);
    *cancel = kCancel;
  });
}
PALVEX_REGISTER_COMMAND(HeadlessTestBeforeClose);

// A change handler that forgets to switch events off: its write raises its own event again.
int& EchoDepth() {
  // Counts calls and is not lowered on return, so it still holds the deepest level after nested
  // calls unwind. It outlives a test, so a test must reset it before use.
  static int depth = 0;
  return depth;
}
void HeadlessTestRecursiveChange(palvex::Value* target) {
  palvex::RunCommandFrame([&] {
    ++EchoDepth();
    auto range = target->ObjectAs<palvex::host::Range>();
    range->Sheet().Range("Z1")->SetValue(palvex::Value(static_cast<double>(EchoDepth())));
  });
}
PALVEX_REGISTER_COMMAND(HeadlessTestRecursiveChange);

// A command of the library writing into another sheet than its button's, through host::App().
void HeadlessTestLibraryWrites() {
  palvex::RunCommandFrame([&] {
    // Sheet indexes start at 1, so this is the fixture's second sheet, "Two", while the button
    // that runs the command sits on "One".
    palvex::host::Worksheet& other = palvex::host::App().ActiveWorkbook().Sheet(2);
    other.Range("B5")->SetValue(palvex::Value(7.0));
    other.Range("C6:D7")->ClearContents();
  });
}
PALVEX_REGISTER_COMMAND(HeadlessTestLibraryWrites);

}  // namespace

namespace palvex::headless {
namespace {

class Sheets : public ::testing::Test {
 protected:
  Sheets()
      : one(app.Book().AddSheet("One", "wsOne")), two(app.Book().AddSheet("Two", "wsTwo")),
        three(app.Book().AddSheet("Three", "wsThree")) {
    Calls().clear();
    host::BoundApplication() = &app;
  }
  // The destructor body runs before the members are destroyed, so the global binding is cleared
  // while the application still exists.
  ~Sheets() override { host::BoundApplication() = nullptr; }
  // Must stay declared before the references: members are built in declaration order, and the
  // AddSheet calls in the initializer list need a finished application.
  HeadlessApplication app;
  HeadlessWorksheet& one;
  HeadlessWorksheet& two;
  HeadlessWorksheet& three;
};

TEST_F(Sheets, ProtectionRefusesLockedCellsAndIsLifted) {
  // Cells start out locked, but the lock counts only once the sheet is protected, so A1 can still
  // be written below. The unlocking has to come before Protect, which refuses changes to Locked as
  // well.
  one.Range("C5:C13")->SetFormat("Locked", Value(false));
  one.Range("A1")->SetValue(Value(1.0));
  one.Protect();
  EXPECT_TRUE(one.ProtectContents());
  // A range is refused as a whole if one of its cells is locked: in C12:C14 the first two are
  // unlocked, but C14 is not.
  for (auto write : std::vector<std::function<void()>>{
           [&] { one.Range("A1")->SetValue(Value(2.0)); },
           [&] { one.Range("A1")->ClearContents(); },
           [&] { one.Range("A1")->Clear(); },
           [&] { one.Range("A1")->SetFormula("=1"); },
           [&] { one.Range("A1:B2")->Merge(); },
           [&] { one.Range("A1")->SetFormat("Interior.Color", Value(255.0)); },
           [&] { one.Range("C5")->SetFormat("Locked", Value(true)); },
           [&] { one.Range("C12:C14")->SetValue(Value(1.0)); },
           [&] { one.Range("A1")->SetFormat("ColumnWidth", Value(0.0)); },
           // Formats and merges are refused on unlocked cells too.
           [&] { one.Range("C6")->SetFormat("Interior.Color", Value(255.0)); },
           [&] { one.Range("C5:C6")->Merge(); },
           [&] { one.Range("C5")->Clear(); },
       }) {
    try {
      write();
      // Reached only if the write did not throw. The try block is used so that the error number
      // can be checked too.
      ADD_FAILURE() << "a write into a locked cell of a protected sheet passed";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrHost);
    }
  }
  EXPECT_EQ(one.Range("A1")->GetValue(), Value(1.0));
  // Unlocked cells stay writable.
  one.Range("C5:C13")->SetValue(Value(3.0));
  one.Range("C5:C6")->ClearContents();
  EXPECT_EQ(one.Range("C13")->GetValue(), Value(3.0));
  {
    // Lifts the protection for this block and restores it at the closing brace, as the check after
    // it confirms.
    host::SheetUnprotected open(one);
    one.Range("A1")->SetValue(Value(2.0));
  }
  EXPECT_TRUE(one.ProtectContents());
  EXPECT_EQ(one.Range("A1")->GetValue(), Value(2.0));
  // Chart changes are refused on a protected sheet too.
  auto chart = one.AddChart("グラフ 1", 2);
  EXPECT_THROW(chart->FullSeries(1)->SetIsFiltered(true), RuntimeError);
  one.Unprotect();
  chart->FullSeries(1)->SetIsFiltered(true);
  EXPECT_TRUE(chart->FullSeries(1)->IsFiltered());
}

TEST_F(Sheets, ProtectOptionsOpenColumnsRowsAndSorting) {
  host::ProtectOptions options;
  options.allowFormattingColumns = true;
  options.allowFormattingRows = true;
  one.Protect(options);
  one.Range("B2")->SetFormat("ColumnWidth", Value(8.22));
  one.Range("B2")->SetFormat("RowHeight", Value(13.5));
  // A width belongs to the whole column, so the one set through B2 is read back at B9.
  EXPECT_EQ(one.Range("B9")->GetFormat("ColumnWidth"), Value(8.22));
  EXPECT_THROW(one.Range("B2")->SetValue(Value(1.0)), RuntimeError);
  EXPECT_THROW(one.Range("B2")->SetFormat("Font.Color", Value(0.0)), RuntimeError);
  options.allowFormattingCells = true;
  // Protecting a sheet that is already protected replaces its options; no Unprotect is needed in
  // between.
  one.Protect(options);
  one.Range("B2")->SetFormat("Font.Color", Value(vb::RGB(166, 166, 166)));
  // Red sits in the low byte: 166 + 166 * 256 + 166 * 65536 = 10921638, held as a 32-bit integer.
  EXPECT_EQ(one.Range("B2")->GetFormat("Font.Color"), Value(int32_t{vb::RGB(166, 166, 166)}));
}

TEST_F(Sheets, ChangeEventsFireForEveryWriteAndAreSuppressed) {
  one.SetChangeEntry("HeadlessTestChange");
  one.Range("A1")->SetValue(Value(1.0));
  one.Range("B2:C3")->ClearContents();
  one.Range("D4")->SetFormula("=1+1");
  app.SetEnableEvents(false);
  one.Range("A1")->SetValue(Value(2.0));
  app.SetEnableEvents(true);
  {
    host::EventsOff off;
    one.Range("A2")->SetValue(Value(2.0));
  }
  EXPECT_TRUE(app.EnableEvents());
  // Clearing the four cells of B2:C3 is one event. The writes made with events off left no entry,
  // and they are not delivered late once events are on again.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"change $A$1", "change $B$2:$C$3", "change $D$4"}));
}

TEST_F(Sheets, AChangeHandlerWritingWithEventsOffRunsOnce) {
  one.SetChangeEntry("HeadlessTestEchoChange");
  one.Range("C9")->SetValue(Value("OBD"));
  EXPECT_EQ(one.Range("Z1")->GetValue(), Value("$C$9"));
  EXPECT_TRUE(app.UnresolvedEntries().empty());
}

TEST_F(Sheets, AHandlerRaisingItsOwnEventEndsAtTheStackLimit) {
  one.SetChangeEntry("HeadlessTestRecursiveChange");
  EchoDepth() = 0;
  one.Range("A1")->SetValue(Value(1.0));
  // The write to A1 makes call 1, whose write to Z1 makes call 2, and so on. After call 64 no
  // further call follows and no error reaches the test, so Z1 keeps the last number written.
  EXPECT_EQ(EchoDepth(), 64);
  EXPECT_EQ(one.Range("Z1")->GetValue(), Value(64.0));
}

// The sheet code relies on the library's own writes raising the sheet's event like typing does.
TEST_F(Sheets, TheLibrarysOwnWritesFireTheChangeEventOfTheSheetTheyWrite) {
  two.SetChangeEntry("HeadlessTestChange");
  one.AddButton("CommandButton1", "Go", "HeadlessTestLibraryWrites", true);
  app.PressButton("One", "CommandButton1");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"change $B$5", "change $C$6:$D$7"}));
  EXPECT_EQ(two.Range("B5")->GetValue(), Value(7.0));
  EXPECT_TRUE(app.UnresolvedEntries().empty());
}

TEST_F(Sheets, TypedInputIsCoercedMovesTheActiveCellAndFiresTheEvent) {
  one.SetChangeEntry("HeadlessTestChange");
  one.Range("C5:C7")->SetFormat("Locked", Value(false));
  one.Protect();
  // Typed text that reads as a number is stored as one, so "0030" becomes 30. With no key named,
  // the active cell moves down, from C5 to C6.
  app.TypeInto("One", "C5", "0030");
  EXPECT_EQ(one.Range("C5")->GetValue(), Value(30.0));
  EXPECT_EQ(app.ActiveCell()->Address(), "$C$6");
  // Tab moves right instead, from C7 to D7. D7 is locked, which bars typing there but not moving
  // to it.
  app.TypeInto("One", "C7", "True", HeadlessApplication::TypedKey::Tab);
  EXPECT_EQ(one.Range("C7")->GetValue(), Value(true));
  EXPECT_EQ(app.ActiveCell()->Address(), "$D$7");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"change $C$5", "change $C$7"}));
  EXPECT_THROW(app.TypeInto("One", "A1", "1"), RuntimeError);
  // Protection is not the cause here, since "Two" is unprotected: typing goes only to the active
  // sheet, which is "One".
  EXPECT_THROW(app.TypeInto("Two", "A1", "1"), RuntimeError);
}

TEST_F(Sheets, SelectingFiresActivateAndHiddenSheetsRefuse) {
  two.SetActivateEntry("HeadlessTestActivate");
  two.Select();
  EXPECT_EQ(&app.ActiveSheet(), &two);
  two.Activate();  // already active: no second event
  three.SetVisible(host::kSheetHidden);
  EXPECT_THROW(three.Select(), RuntimeError);
  EXPECT_THROW(three.Activate(), RuntimeError);
  EXPECT_THROW(three.Range("A1")->Select(), RuntimeError);
  // Leaves "Two" so that selecting it again is a real change; with events off, that change passes
  // without an entry.
  one.Select();
  app.SetEnableEvents(false);
  two.Select();
  app.SetEnableEvents(true);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"activate Two"}));
}

TEST_F(Sheets, HidingTheActiveSheetMovesOnAndTheLastVisibleStays) {
  two.Select();
  two.SetVisible(host::kSheetHidden);
  // The next visible sheet after the hidden one takes over, not the first in the book.
  EXPECT_EQ(&app.ActiveSheet(), &three);
  one.SetVisible(host::kSheetHidden);
  EXPECT_THROW(three.SetVisible(host::kSheetHidden), RuntimeError);
  EXPECT_EQ(three.Visible(), host::kSheetVisible);
  // "One" is already hidden, so the rule about the last visible sheet plays no part: 5 is refused
  // as a visibility value.
  EXPECT_THROW(one.SetVisible(5), RuntimeError);
}

TEST_F(Sheets, SheetsByNameCodeNameAndIndex) {
  EXPECT_EQ(&app.Book().Sheet("Two"), &two);
  EXPECT_EQ(&app.Book().SheetByCodeName("wsThree"), &three);
  EXPECT_EQ(&app.Book().Sheet(1), &one);
  try {
    // Sheet names are matched with their case, and a miss raises the subscript error.
    app.Book().Sheet("two");
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrSubscript);
  }
}

TEST_F(Sheets, ButtonsRunTheirCommandOnlyWhenTheyCanBePressed) {
  one.AddButton("CommandButton1", "Go", "HeadlessTestActivate", true);
  one.AddButton("CommandButton2", "Hidden", "HeadlessTestActivate", false);
  one.AddButton("CommandButton3", "Nothing", "NoSuchEntry", true);
  app.PressButton("One", "CommandButton1");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"activate One"}));
  // Three different refusals follow: a hidden button, a command name that is not registered, and a
  // sheet without that button.
  EXPECT_THROW(app.PressButton("One", "CommandButton2"), RuntimeError);
  EXPECT_THROW(app.PressButton("One", "CommandButton3"), RuntimeError);
  EXPECT_THROW(app.PressButton("Two", "CommandButton1"), RuntimeError);
  one.Button("CommandButton2")->SetVisible(true);
  one.Button("CommandButton2")->SetCaption("粗加工へ戻る");
  EXPECT_EQ(one.Button("CommandButton2")->Caption(), "粗加工へ戻る");
  app.PressButton("One", "CommandButton2");
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(Sheets, WorkbookEventsReachTheirEntries) {
  // No entry is set yet, so nothing can cancel and the close is granted.
  EXPECT_TRUE(app.RequestClose());
  app.SetWorkbookEntries("HeadlessTestActivate", "HeadlessTestBeforeClose");
  app.FireWorkbookOpen();
  EXPECT_FALSE(app.RequestClose());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"activate One", "before close"}));
}

TEST_F(Sheets, AValueStartingWithEqualsIsAFormula) {
  one.Range("A1")->SetValue(Value(2.0));
  one.Range("B1")->SetValue(Value("=A1*3"));
  EXPECT_EQ(one.Range("B1")->GetFormula(), "=A1*3");
  EXPECT_EQ(one.Range("B1")->GetValue(), Value(6.0));
  EXPECT_THROW(one.Range("B2")->SetValue(Value("=A1*")), RuntimeError);
  // A lone equals sign has no expression after it and is kept as text, while the broken formula
  // above raises an error.
  one.Range("B3")->SetValue(Value("="));
  EXPECT_EQ(one.Range("B3")->GetValue(), Value("="));
}

TEST_F(Sheets, HyperlinkOnTheSameAnchorReplaces) {
  one.AddHyperlink(one.Range("AE31"), "https://example.invalid/a", "a");
  one.AddHyperlink(one.Range("AE31"), "https://example.invalid/b", "b");
  ASSERT_EQ(one.Hyperlinks().size(), 1u);
  EXPECT_EQ(one.Hyperlinks()[0].address, "https://example.invalid/b");
  // The link's text becomes the anchor cell's value, so the second link replaces that as well.
  EXPECT_EQ(one.Range("AE31")->GetValue(), Value("b"));
  // A protected sheet takes no hyperlink, not even on an unlocked cell.
  one.Range("AE32")->SetFormat("Locked", Value(false));
  one.Protect();
  EXPECT_THROW(one.AddHyperlink(one.Range("AE32"), "https://example.invalid/c", "c"), RuntimeError);
  EXPECT_EQ(one.Hyperlinks().size(), 1u);
  // The refusal comes before anything is written, so the cell gets no text either.
  EXPECT_TRUE(one.Range("AE32")->GetValue().IsEmpty());
}

TEST_F(Sheets, ChartsKeepSeriesAndAxes) {
  auto chart = one.AddChart("グラフ 1", 3);
  EXPECT_EQ(one.ChartObject(1), one.ChartObject("グラフ 1"));
  EXPECT_THROW(one.ChartObject(2), RuntimeError);
  // The chart has three series, numbered from 1, so both 4 and 0 are out of range.
  EXPECT_THROW(chart->FullSeries(4), RuntimeError);
  EXPECT_THROW(chart->FullSeries(0), RuntimeError);
  auto series = chart->FullSeries(2);
  series->SetXValues(two.Range("F4:F10"));
  series->SetValues(two.Range("G4:G10"));
  EXPECT_EQ(series->Values()->Address(), "$G$4:$G$10");
  // A series keeps the sheet along with the address: the chart stands on "One" but reads its data
  // from "Two".
  EXPECT_EQ(&series->XValues()->Sheet(), &two);
  auto axis = chart->Axes(host::kValueAxis);
  axis->SetMaximumScale(24);
  axis->SetMinimumScale(30);  // above the maximum for a moment, as while both are being set
  axis->SetMaximumScale(38);
  axis->SetMajorUnit(2);
  EXPECT_EQ(axis->MinimumScale(), 30);
  EXPECT_EQ(axis->MaximumScale(), 38);
  EXPECT_EQ(axis->MajorUnit(), 2);
}

}  // namespace
}  // namespace palvex::headless
