/*
 * Ties the workbook, recalculation, dialogs and the library's entries together as one host
 * application. A content change reaches ContentChanged, which tells recalc_, recalculates in
 * automatic mode and then calls the sheet's change entry. ComputeFormula evaluates a single
 * formula cell and stores its result. PressButton and TypeInto act for the user and raise a host
 * error where the sheet or button does not allow the step. Sheet and workbook events depend on
 * enableEvents_, a button press does not; entries that cannot be called are noted in unresolved_.
 */
#include "headless/headless_application.h"

#include "headless/cells/formula_evaluator.h"
#include "headless/platform/entry_invocation.h"
#include "headless/workbook/headless_range.h"
#include "headless/workbook_template.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

constexpr int32_t kMsgWarning = 48;
constexpr const char* kCircularReferenceWarning =
    "There are one or more circular references where a formula refers to its own cell either directly or "
    "indirectly. This might cause them to calculate incorrectly.";

}  // namespace

HeadlessApplication::HeadlessApplication()
    : workbook_(std::make_unique<HeadlessWorkbook>(*this, "palvex.xlsm", ".")),
      resolver_([](const std::string& name) { return EntryTable::Find(name); }),
      evaluator_(&EvaluateFormula) {
  // As the host does, a circular reference is reported once, and its cells read as they stand.
  recalc_.OnCircularReference([this] { dialogs_.MsgBox(kCircularReferenceWarning, kMsgWarning); });
}

// Delegating first gives the loader a fully constructed application. If loading throws, the
// destructor still runs, because the delegated constructor has finished.
HeadlessApplication::HeadlessApplication(const std::string& templateFolder) : HeadlessApplication() {
  LoadWorkbookTemplate(*this, templateFolder);
}

HeadlessApplication::~HeadlessApplication() {
  // Another application may have been bound since; its binding must survive the end of this one.
  if (host::BoundApplication() == this) host::BoundApplication() = nullptr;
}

void HeadlessApplication::SetCalculation(int32_t mode) {
  // Mode 2 is accepted and stored, but only the automatic mode catches up at once on what is due.
  if (mode != host::kCalculationManual && mode != host::kCalculationAutomatic && mode != 2)
    RaiseError(kErrHost, "Unable to set the Calculation property to " + std::to_string(mode) + ".");
  calculation_ = mode;
  if (mode == host::kCalculationAutomatic) RecalculateDue();
}

void HeadlessApplication::Calculate() { RecalculateDue(); }

host::Worksheet& HeadlessApplication::ActiveSheet() { return workbook_->Active(); }

host::RangePtr HeadlessApplication::ActiveCell() {
  HeadlessWorksheet& sheet = workbook_->Active();
  return sheet.RangeOf(sheet.ActiveCellRect());
}

void HeadlessApplication::ZoomToSelection() {
  HeadlessWorksheet& sheet = workbook_->Active();
  // The zoom is only recorded, as the sheet's name and the address of its selection.
  zooms_.push_back({sheet.Name(), FormatAddress(sheet.SelectionRect(), false)});
}

host::RangePtr HeadlessApplication::Intersect(const host::RangePtr& a, const host::RangePtr& b) {
  auto ra = std::dynamic_pointer_cast<HeadlessRange>(a);
  auto rb = std::dynamic_pointer_cast<HeadlessRange>(b);
  // A null range fails the cast and ends here as an error. A null result below means something
  // else: two valid ranges with no cell in common.
  if (!ra || !rb) RaiseError(kErrObjectRequired, "Intersect needs two ranges.");
  if (&ra->Owner() != &rb->Owner()) RaiseError(kErrHost, "Intersect of ranges on different sheets.");
  auto rect = IntersectRects(ra->Rect(), rb->Rect());
  if (!rect) return nullptr;
  return ra->Owner().RangeOf(*rect);
}

host::Forms& HeadlessApplication::UserForms() {
  if (!forms_) RaiseError(kErrHost, "The headless host has no user forms installed.");
  return *forms_;
}

host::TextFiles& HeadlessApplication::Files() {
  if (!files_) RaiseError(kErrHost, "The headless host has no text files installed.");
  return *files_;
}

std::shared_ptr<host::Connection> HeadlessApplication::NewConnection() {
  if (!connections_) RaiseError(kErrHost, "The headless host has no database connections installed.");
  return connections_();
}

void HeadlessApplication::SetFormulaEvaluator(FormulaEvaluator evaluator) {
  evaluator_ = std::move(evaluator);
  // Results stored so far came from the previous evaluator, so every formula is due again. Outside
  // automatic mode they wait for Calculate.
  recalc_.MarkAllDue();
  if (calculation_ == host::kCalculationAutomatic) RecalculateDue();
}

bool HeadlessApplication::CallEntry(const std::string& entry, std::vector<Value> arguments) {
  const EntryDescriptor* descriptor = resolver_ ? resolver_(entry) : nullptr;
  if (!descriptor) {
    unresolved_.push_back(entry);
    return false;
  }
  const std::string forms = descriptor->forms ? descriptor->forms : "";
  // The entry must take exactly as many host values as are passed, one 'v' for each: one argument
  // needs "v", none needs "". Anything else is noted and not invoked, since the arguments would
  // not match what the entry expects.
  if (forms != std::string(arguments.size(), 'v')) {
    unresolved_.push_back(entry + " (takes \"" + forms + "\", called with " + std::to_string(arguments.size()) +
                          " host values)");
    return false;
  }
  // A handler whose writes raise its own event again, with events on, recurses as on the real
  // host until the stack runs out; here that ends at a fixed depth with the host's error.
  if (callDepth_ >= kMaxCallDepth) RaiseError(28, "Out of stack space: " + entry + " calls itself through events.");
  // Counted down on both ways out below. If a throwing entry left its count behind, repeated
  // failures would use up the depth and later calls would be refused.
  ++callDepth_;
  try {
    InvokeEntry(*descriptor, arguments);
  } catch (...) {
    --callDepth_;
    throw;
  }
  --callDepth_;
  return true;
}

void HeadlessApplication::ContentChanged(HeadlessWorksheet& sheet, const CellRect& rect) {
  // Recalculation comes before the change entry, so in automatic mode the entry reads formula
  // results that take the new content into account.
  recalc_.Changed(sheet, rect);
  if (calculation_ == host::kCalculationAutomatic) RecalculateDue();
  if (enableEvents_ && !sheet.ChangeEntry().empty()) {
    Value target(std::shared_ptr<HostObject>(sheet.RangeOf(rect)));
    CallEntry(sheet.ChangeEntry(), {target});
  }
}

void HeadlessApplication::FireActivate(HeadlessWorksheet& sheet) {
  if (enableEvents_ && !sheet.ActivateEntry().empty()) CallEntry(sheet.ActivateEntry(), {});
}

void HeadlessApplication::FireWorkbookOpen() {
  if (enableEvents_ && !openEntry_.empty()) CallEntry(openEntry_, {});
}

// Returns whether the workbook may close. The entry is invoked directly because CallEntry takes
// its arguments by value and would not hand Cancel back. An entry that is not found or has another
// signature is noted and does not stop the close.
bool HeadlessApplication::RequestClose() {
  if (!enableEvents_ || beforeCloseEntry_.empty()) return true;
  const EntryDescriptor* descriptor = resolver_ ? resolver_(beforeCloseEntry_) : nullptr;
  if (!descriptor) {
    unresolved_.push_back(beforeCloseEntry_);
    return true;
  }
  // Cancel is a Boolean by reference: as a host value, or as the host language's 16-bit Boolean.
  const std::string forms = descriptor->forms ? descriptor->forms : "";
  Value result;
  if (forms == "v") {
    Value cancel(false);
    void* args[] = {&cancel};
    descriptor->invoke(&result, args);
    // A Boolean counts as it stands and a number cancels unless it is 0, so -1 keeps the workbook
    // open. A value of another type, such as text, lets it close.
    return !(cancel.IsBoolean() ? cancel.AsBoolean() : cancel.IsNumber() && cancel.AsDouble() != 0);
  }
  if (forms == "i") {
    int16_t cancel = 0;
    void* args[] = {&cancel};
    descriptor->invoke(&result, args);
    return cancel == 0;
  }
  unresolved_.push_back(beforeCloseEntry_ + " (takes \"" + forms + "\", called with Cancel)");
  return true;
}

void HeadlessApplication::RecalculateDue() {
  // Without an evaluator nothing is run, and formula cells keep the values they have.
  if (!evaluator_) return;
  recalc_.Run();
}

void HeadlessApplication::ComputeFormula(HeadlessWorksheet& sheet, int32_t row, int32_t column) {
  const Cell* cell = sheet.Store().Find(row, column);
  if (!cell || !cell->HasFormula()) return;
  const std::string formula = cell->Formula();
  Value v;
  // Pending must be caught before the catch-all: it would otherwise be stored as an error value
  // instead of reaching the recalculation. Other exceptions become the cell's error value, so one
  // bad formula does not stop the rest.
  try {
    v = evaluator_(formula, sheet, *workbook_, resolver_);
  } catch (const Recalculation::Pending&) {
    throw;  // computed again once what it reads is
  } catch (...) {
    v = Value::Error(kCellErrorValue);
  }
  sheet.StoreComputed(row, column, v);
}

void HeadlessApplication::PressButton(const std::string& sheetName, const std::string& buttonName) {
  auto& sheet = static_cast<HeadlessWorksheet&>(workbook_->Sheet(sheetName));
  auto button = std::static_pointer_cast<HeadlessButton>(sheet.Button(buttonName));
  // Checked in the order a user would meet them, all before the entry runs, so a refused press has
  // no effect on the workbook.
  if (&workbook_->Active() != &sheet)
    RaiseError(kErrHost, "Button \"" + buttonName + "\" cannot be pressed: sheet \"" + sheetName + "\" is not active.");
  if (!button->Visible()) RaiseError(kErrHost, "Button \"" + buttonName + "\" is hidden and cannot be pressed.");
  if (button->Entry().empty()) RaiseError(kErrHost, "Button \"" + buttonName + "\" is bound to no command.");
  // CallEntry also returns false for an entry that takes arguments, since a button passes none. An
  // exception from the entry itself goes on to the caller.
  if (!CallEntry(button->Entry(), {}))
    RaiseError(kErrHost, "Button \"" + buttonName + "\" is bound to \"" + button->Entry() +
                             "\", which the library does not export as a command.");
}

void HeadlessApplication::TypeInto(const std::string& sheetName, const std::string& address, const std::string& text,
                                   TypedKey key) {
  auto& sheet = static_cast<HeadlessWorksheet&>(workbook_->Sheet(sheetName));
  if (&workbook_->Active() != &sheet)
    RaiseError(kErrHost, "Cannot type into sheet \"" + sheetName + "\": it is not the active sheet.");
  auto rect = sheet.Resolve(address);
  if (!rect) RaiseError(kErrHost, "\"" + address + "\" is no address of sheet \"" + sheetName + "\".");
  // Checked before the active cell moves, so that typing into cells that refuse it leaves the
  // selection where it was.
  sheet.CheckContentsWritable(*rect, "typed value");
  // The key moves the active cell before the host reports the change.
  int32_t row = rect->row1, column = rect->column1;
  // Counts from the top left cell of the address: after typing into B3, Enter makes B4 active and
  // Tab C3. On the last row or column the active cell stays, as there is none beyond it.
  if (key == TypedKey::Enter && row < kSheetRows) ++row;
  if (key == TypedKey::Tab && column < kSheetColumns) ++column;
  sheet.SetActiveCellRect({row, column, row, column});
  sheet.WriteValue(*rect, Value(text));
}

}  // namespace palvex::headless
