#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless/cells/recalculation.h"
#include "headless/forms/scripted_dialogs.h"
#include "headless/platform/entry_resolver.h"
#include "headless/workbook/headless_workbook.h"
#include "headless/workbook/workbook_events.h"
#include "host/application.h"

namespace palvex::headless {

// Computes one formula text on a sheet: the evaluator of the workbook's cell formulas.
using FormulaEvaluator = std::function<Value(const std::string& formula, host::Worksheet& sheet,
                                             host::Workbook& workbook, const EntryResolver& entries)>;
using ConnectionFactory = std::function<std::shared_ptr<host::Connection>()>;

struct ZoomRecord {
  std::string sheet;
  std::string selection;
};

// Our stand-in for the spreadsheet application: one workbook, scripted dialogs, and the library
// reached through its entries for events, buttons and worksheet functions.
class HeadlessApplication : public host::Application, public WorkbookEvents {
 public:
  // An empty workbook; LoadWorkbookTemplate fills it.
  HeadlessApplication();
  // The workbook from a template folder (see workbook/template/README.md).
  explicit HeadlessApplication(const std::string& templateFolder);
  ~HeadlessApplication() override;
  HeadlessApplication(const HeadlessApplication&) = delete;
  HeadlessApplication& operator=(const HeadlessApplication&) = delete;

  // host::Application
  bool ScreenUpdating() const override { return screenUpdating_; }
  void SetScreenUpdating(bool on) override { screenUpdating_ = on; }
  bool EnableEvents() const override { return enableEvents_; }
  void SetEnableEvents(bool on) override { enableEvents_ = on; }
  int32_t Calculation() const override { return calculation_; }
  void SetCalculation(int32_t mode) override;
  void Calculate() override;
  host::Workbook& ActiveWorkbook() override { return *workbook_; }
  host::Worksheet& ActiveSheet() override;
  host::RangePtr ActiveCell() override;
  void ZoomToSelection() override;
  host::RangePtr Intersect(const host::RangePtr& a, const host::RangePtr& b) override;
  host::Dialogs& UserDialogs() override { return dialogs_; }
  host::Forms& UserForms() override;
  host::TextFiles& Files() override;
  std::shared_ptr<host::Connection> NewConnection() override;
  void DebugPrint(const std::string& text) override { debugLines_.push_back(text); }

  // The workbook and the scripted dialogs.
  HeadlessWorkbook& Book() { return *workbook_; }
  ScriptedDialogs& Dialogs() { return dialogs_; }
  const std::vector<std::string>& DebugLines() const { return debugLines_; }
  const std::vector<ZoomRecord>& Zooms() const { return zooms_; }

  // What the platform's other parts bring.
  void InstallForms(std::unique_ptr<host::Forms> forms) { forms_ = std::move(forms); }
  void InstallTextFiles(std::unique_ptr<host::TextFiles> files) { files_ = std::move(files); }
  void InstallConnectionFactory(ConnectionFactory factory) { connections_ = std::move(factory); }
  void SetEntryResolver(EntryResolver resolver) { resolver_ = std::move(resolver); }
  const EntryResolver& Entries() const { return resolver_; }
  // The evaluator of cell formulas (EvaluateFormula unless replaced); installing one computes
  // every formula (in automatic mode).
  void SetFormulaEvaluator(FormulaEvaluator evaluator);

  // The person at the keyboard: press a visible button of a sheet; type a text into a cell of
  // the active sheet (refused on a locked cell of a protected sheet), which fires the change
  // event like any write.
  void PressButton(const std::string& sheetName, const std::string& buttonName);
  // Enter moves the active cell down, Tab to the right.
  enum class TypedKey { Enter, Tab };
  void TypeInto(const std::string& sheetName, const std::string& address, const std::string& text,
                TypedKey key = TypedKey::Enter);

  // The workbook's own events: open, and the question before it closes. Close returns whether
  // the workbook may close (the handler did not set Cancel). The entries come from workbook.txt.
  void SetWorkbookEntries(std::string openEntry, std::string beforeCloseEntry) {
    openEntry_ = std::move(openEntry);
    beforeCloseEntry_ = std::move(beforeCloseEntry);
  }
  const std::string& OpenEntry() const { return openEntry_; }
  const std::string& BeforeCloseEntry() const { return beforeCloseEntry_; }
  void FireWorkbookOpen();
  bool RequestClose();

  // WorkbookEvents: the calls of the sheets, and the recalculation.
  Recalculation& Recalc() override { return recalc_; }
  void ContentChanged(HeadlessWorksheet& sheet, const CellRect& rect) override;
  void FireActivate(HeadlessWorksheet& sheet) override;
  void ComputeFormula(HeadlessWorksheet& sheet, int32_t row, int32_t column) override;
  // Calls a command entry of the library with the given arguments (each a host value); an
  // unknown entry is recorded in UnresolvedEntries and, for a button, raised.
  bool CallEntry(const std::string& entry, std::vector<Value> arguments);
  const std::vector<std::string>& UnresolvedEntries() const { return unresolved_; }
  // Computes the due formulas now (whatever the calculation mode).
  void RecalculateDue();

 private:
  std::unique_ptr<HeadlessWorkbook> workbook_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<host::Forms> forms_;
  std::unique_ptr<host::TextFiles> files_;
  ConnectionFactory connections_;
  EntryResolver resolver_;
  FormulaEvaluator evaluator_;
  Recalculation recalc_;
  bool screenUpdating_ = true;
  bool enableEvents_ = true;
  int32_t calculation_ = host::kCalculationAutomatic;
  std::vector<std::string> debugLines_;
  std::vector<ZoomRecord> zooms_;
  std::vector<std::string> unresolved_;
  std::string openEntry_, beforeCloseEntry_;
  static constexpr int kMaxCallDepth = 64;
  int callDepth_ = 0;
};

}  // namespace palvex::headless
