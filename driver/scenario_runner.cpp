#include "driver/scenario_runner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/path_inside.h"
#include "driver/shown_value.h"
#include "headless/cells/cell_address.h"
#include "headless/platform/entry_invocation.h"
#include "headless/forms/headless_control.h"
#include "headless/workbook/headless_range.h"
#include "headless/databases/sqlite_connection.h"
#include "headless/cells/typed_input.h"
#include "headless/xlsx/workbook_save.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

namespace palvex::driver {
namespace {

namespace fs = std::filesystem;

// A step that cannot be carried out.
struct StepFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ButtonsText(int32_t buttons) {
  switch (buttons & 7) {
    case 0: return "OK";
    case 1: return "OK/Cancel";
    case 2: return "Abort/Retry/Ignore";
    case 3: return "Yes/No/Cancel";
    case 4: return "Yes/No";
    case 5: return "Retry/Cancel";
    default: return "buttons " + std::to_string(buttons);
  }
}

std::string IconText(int32_t buttons) {
  switch (buttons & 0x70) {
    case 16: return ", critical";
    case 32: return ", question";
    case 48: return ", warning";
    case 64: return ", information";
    default: return "";
  }
}

std::string AnswerText(int32_t answer) {
  switch (answer) {
    case 1: return "OK";
    case 2: return "Cancel";
    case 3: return "Abort";
    case 4: return "Retry";
    case 5: return "Ignore";
    case 6: return "Yes";
    case 7: return "No";
    default: return "no answer";
  }
}

// The prompt's lines, each indented under the box.
std::string Indented(const std::string& text, const std::string& indent) {
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out += indent + "| " + line + "\n";
  }
  if (text.empty()) out = indent + "|\n";
  return out;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw StepFailure("cannot read " + path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

ScenarioRunner::ScenarioRunner(headless::HostSession& session, std::vector<Step> steps, RunFolders folders,
                               std::ostream& out)
    : session_(session), steps_(std::move(steps)), folders_(std::move(folders)), out_(out) {
  session_.Forms().SetModalLoop([this](headless::HeadlessForm& form) { RunModal(form); });
}

// A modal form shown after the run has no one to play it.
ScenarioRunner::~ScenarioRunner() { session_.Forms().SetModalLoop(nullptr); }

int ScenarioRunner::Run() {
  while (!stopped_ && next_ < steps_.size()) RunNext();
  ReportNews();
  const auto pending = session_.App().Dialogs().PendingAnswers();
  // An answer left over was meant for a question that never came, and may have answered another.
  if (pending > 0)
    Fail(std::to_string(pending) + (pending == 1 ? " queued answer was" : " queued answers were") + " never asked for");
  out_ << (failures_ == 0 && !stopped_ ? "scenario passed" : "scenario FAILED") << " (" << failures_
       << (failures_ == 1 ? " failure" : " failures") << ")\n";
  return failures_ == 0 && !stopped_ ? 0 : 1;
}

// Steps that run inside a modal form are indented one level per open form.
std::string ScenarioRunner::Pad() const { return std::string(static_cast<size_t>(depth_) * 2, ' '); }

void ScenarioRunner::Fail(const std::string& what) {
  ++failures_;
  out_ << Pad() << "  FAILED: " << what << "\n";
}

void ScenarioRunner::RunNext() {
  ReportNews();
  const Step& step = steps_[next_++];
  out_ << Pad() << "[" << step.line << "] " << step.source << "\n";
  // The step's line, and its file where an include brought it.
  const std::string where = (step.file.empty() ? "" : step.file + ", ") + "line " + std::to_string(step.line) + ": ";
  try {
    Execute(step);
  } catch (const StepFailure& e) {
    Fail(where + e.what());
    stopped_ = true;
  } catch (const RuntimeError& e) {
    Fail(where + e.Description());
    stopped_ = true;
  } catch (const std::exception& e) {
    Fail(where + e.what());
    stopped_ = true;
  }
  ReportNews();
}

// The host's modal loop: the next steps act while the form is open.
void ScenarioRunner::RunModal(headless::HeadlessForm& form) {
  ReportNews();
  out_ << Pad() << "    (modal: the next steps act on " << form.Name()
       << " until it closes)\n";
  ++depth_;
  modal_.push_back(form.Name());
  while (!stopped_ && next_ < steps_.size() && form.Visible()) RunNext();
  modal_.pop_back();
  --depth_;
  if (form.Visible() && !stopped_) {
    Fail("the scenario ended while the modal form " + form.Name() + " was open");
    stopped_ = true;
  }
}

void ScenarioRunner::ReportNews() {
  const std::string indent = Pad() + "    ";
  auto& dialogs = session_.App().Dialogs();
  for (; boxes_ < dialogs.Boxes().size(); ++boxes_) {
    const auto& box = dialogs.Boxes()[boxes_];
    out_ << indent << "message box (" << ButtonsText(box.buttons) << IconText(box.buttons) << ", "
         << (box.title ? "title \"" + *box.title + "\"" : std::string("default title")) << ")\n"
         << Indented(box.prompt, indent) << indent << "-> " << AnswerText(box.answer) << "\n";
  }
  for (; dialogs_ < dialogs.DialogCalls().size(); ++dialogs_) {
    const auto& d = dialogs.DialogCalls()[dialogs_];
    out_ << indent
         << (d.kind == headless::DialogRecord::Kind::PickFile ? "file dialog, starting at \"" : "folder browser \"")
         << d.text << "\"" << (d.root ? " under \"" + *d.root + "\"" : std::string()) << " -> "
         << (d.answer ? "\"" + *d.answer + "\"" : std::string("cancelled")) << "\n";
  }
  for (; dialogFailures_ < dialogs.Failures().size(); ++dialogFailures_) {
    Fail(dialogs.Failures()[dialogFailures_]);
    stopped_ = true;
  }
  const auto& forms = session_.Forms();
  for (; formEvents_ < forms.Events().size(); ++formEvents_) {
    const std::string& event = forms.Events()[formEvents_];
    const size_t dot = event.find('.');
    const std::string form = event.substr(0, dot), what = event.substr(dot + 1);
    if (what == "Activate")
      out_ << indent << "(form " << form
           << (forms.IsLoaded(form) ? " \"" + session_.Forms().Instance(form).Caption() + "\"" : std::string())
           << " is open)\n";
    else if (what == "Terminate")
      out_ << indent << "(form " << form << " is closed)\n";
  }
  for (; formFailures_ < forms.Failures().size(); ++formFailures_)
    out_ << indent << "note: a form event could not be called: " << forms.Failures()[formFailures_] << "\n";
  for (; formUnresolved_ < forms.UnresolvedEntries().size(); ++formUnresolved_)
    if (noted_.insert(forms.UnresolvedEntries()[formUnresolved_]).second)
      out_ << indent << "note: the library has no entry " << forms.UnresolvedEntries()[formUnresolved_]
           << " for a form event\n";
  for (; appUnresolved_ < session_.App().UnresolvedEntries().size(); ++appUnresolved_)
    if (noted_.insert(session_.App().UnresolvedEntries()[appUnresolved_]).second)
      out_ << indent << "note: the library has no entry " << session_.App().UnresolvedEntries()[appUnresolved_]
           << " for a workbook event (noted once)\n";
  for (; files_ < session_.Files().Written().size(); ++files_)
    out_ << indent << "file written: " << session_.Files().Written()[files_] << "\n";
  for (; debugLines_ < session_.App().DebugLines().size(); ++debugLines_)
    out_ << indent << "debug: " << session_.App().DebugLines()[debugLines_] << "\n";
}

headless::HeadlessWorksheet& ScenarioRunner::SheetNamed(const std::string& name) {
  auto& book = session_.App().Book();
  if (auto* sheet = book.FindByName(name)) return *sheet;
  if (auto* sheet = book.FindByCodeName(name)) return *sheet;
  throw StepFailure("the workbook has no sheet \"" + name + "\"");
}

headless::HeadlessForm& ScenarioRunner::ShownForm(const std::string& name) {
  auto& forms = session_.Forms();
  if (!forms.HasDesign(name)) throw StepFailure("the workbook has no form " + name);
  if (!forms.IsShown(name)) throw StepFailure("the form " + name + " is not open");
  return forms.Instance(name);
}

std::string ScenarioRunner::OutputPath(const std::string& relative, Final final) const {
  const fs::path root = fs::weakly_canonical(folders_.output);
  fs::path target = (root / relative).lexically_normal();
  if (target.filename().empty()) target = target.parent_path();
  const auto outside = [&] { return StepFailure("\"" + relative + "\" leads outside the output folder"); };
  if (!PathInside(target, root)) throw outside();
  // The folders on the way exist in part; those that do are followed to where they really are.
  const fs::path folder = target == root ? root : fs::weakly_canonical(target.parent_path());
  if (!PathInside(folder, root)) throw outside();
  fs::path resolved = target == root ? root : folder / target.filename();
  if (fs::is_symlink(fs::symlink_status(resolved))) {
    // Writing a file through a link would write wherever it points.
    if (final == Final::File) throw StepFailure("\"" + relative + "\" is a symbolic link; the run does not write through it");
    resolved = fs::weakly_canonical(resolved);
    if (!PathInside(resolved, root)) throw outside();
  }
  if (final == Final::Folder && fs::is_directory(resolved))
    for (const auto& entry : fs::directory_iterator(resolved))
      if (entry.is_symlink())
        throw StepFailure("\"" + relative + "\" holds the symbolic link " + entry.path().filename().string() +
                          "; the run does not write through it");
  return resolved.string();
}

// While a modal form is open the person can only work on it, answer what it asks and look.
void ScenarioRunner::CheckReachable(const Step& step) const {
  const std::string& v = step.verb;
  // An include is where the steps come from, not a step the person takes.
  if (modal_.empty() || v == "include") return;
  const std::string& top = modal_.back();
  if (v == "form" || v == "click" || v == "close-form") {
    if (step.words[0] != top) throw StepFailure("the modal form " + top + " is open; " + step.words[0] + " cannot be reached");
    return;
  }
  if (v == "answer" || v == "pick" || v == "expect" || v == "expect-message" || v == "expect-form" || v == "print")
    return;
  throw StepFailure("the modal form " + top + " is open; \"" + v + "\" must wait until it is closed");
}

void ScenarioRunner::Execute(const Step& step) {
  auto& app = session_.App();
  const std::string& v = step.verb;
  CheckReachable(step);
  if (v == "include") return;  // its file's steps follow it
  if (v == "open") {
    app.FireWorkbookOpen();
  } else if (v == "select") {
    // A cell is clicked on the sheet in front: the host refuses one of another sheet.
    if (step.ref)
      SheetNamed(step.ref->sheet).Range(step.ref->address)->Select();
    else
      SheetNamed(step.words[0]).Activate();
  } else if (v == "set") {
    app.TypeInto(SheetNamed(step.ref->sheet).Name(), step.ref->address, step.text);
  } else if (v == "formula") {
    SheetNamed(step.ref->sheet).Range(step.ref->address)->SetFormula(step.text);
  } else if (v == "press") {
    app.PressButton(SheetNamed(step.words[0]).Name(), step.words[1]);
  } else if (v == "call") {
    const EntryDescriptor* entry = app.Entries() ? app.Entries()(step.words[0]) : nullptr;
    if (!entry) throw StepFailure("the library exports no entry \"" + step.words[0] + "\"");
    std::vector<Value> arguments;
    for (size_t i = 1; i < step.words.size(); ++i) arguments.push_back(headless::CoerceTypedText(step.words[i]));
    const Value result = headless::InvokeEntry(*entry, arguments);
    ReportNews();  // what the call showed comes before what it gave
    if (entry->kind == EntryKind::Function) out_ << Pad() << "    = " << ShownValue(result) << "\n";
  } else if (v == "form") {
    ShownForm(step.words[0]).Control(step.words[1]).UserInput(step.text);
  } else if (v == "click") {
    ShownForm(step.words[0]).Control(step.words[1]).UserClick();
  } else if (v == "close-form") {
    ShownForm(step.words[0]);
    const bool closed = session_.Forms().CloseByUser(step.words[0]);
    ReportNews();
    if (!closed) out_ << Pad() << "    (the form refused to close)\n";
  } else if (v == "answer") {
    app.Dialogs().QueueAnswer(step.answer);
  } else if (v == "pick") {
    app.Dialogs().QueuePick(step.cancel ? std::nullopt : std::optional<std::string>(OutputPath(step.text, Final::Picked)));
  } else if (v == "unprotect") {
    SheetNamed(step.words[0]).Unprotect();
  } else if (v == "protect") {
    SheetNamed(step.words[0]).Protect();
  } else if (v == "unhide") {
    // The host's menu offers the sheets hidden by code, never a very hidden one.
    auto& sheet = SheetNamed(step.words[0]);
    if (sheet.Visible() == host::kSheetVeryHidden)
      throw StepFailure("the host's menu does not offer the very hidden sheet " + sheet.Name());
    sheet.SetVisible(host::kSheetVisible);
  } else if (v == "hide") {
    SheetNamed(step.words[0]).SetVisible(host::kSheetHidden);
  } else if (v == "db") {
    std::string script;
    for (size_t i = 1; i < step.words.size(); ++i)
      script += ReadText((fs::path(folders_.scenario) / step.words[i]).string()) + "\n";
    const std::string path = OutputPath(step.words[0], Final::File);
    fs::create_directories(fs::path(path).parent_path());
    headless::RemoveDatabaseNotInUse(path);  // the run starts from the deployment's files, not from a previous run's
    headless::CreateDatabaseFromScript(path, script);
    out_ << Pad() << "    database created: " << path << "\n";
  } else if (v == "expect") {
    Expect(step);
  } else if (v == "expect-message") {
    ExpectMessage(step);
  } else if (v == "expect-form") {
    ExpectForm(step);
  } else if (v == "print") {
    Print(step);
  } else if (v == "save") {
    const std::string path = OutputPath(step.words[0], Final::File);
    fs::create_directories(fs::path(path).parent_path());
    headless::SaveWorkbookXlsx(app.Book(), path);
    out_ << Pad() << "    workbook saved: " << path << "\n";
  } else if (v == "charts") {
    const std::string folder = OutputPath(step.words[0], Final::Folder);
    fs::create_directories(folder);
    for (const auto& path : headless::SaveChartPictures(app.Book(), folder)) out_ << Pad() << "    chart picture: " << path << "\n";
  } else if (v == "close") {
    const bool closed = app.RequestClose();
    ReportNews();  // the questions asked before closing
    if (closed) {
      out_ << Pad() << "    (the workbook is closed)\n";
      // What the closing asked can still be checked; nothing else has a workbook to act on.
      for (size_t i = next_; i < steps_.size(); ++i)
        if (steps_[i].verb != "expect-message" && steps_[i].verb != "include") throw StepFailure("steps follow the closing of the workbook");
    } else {
      out_ << Pad() << "    (the workbook stays open)\n";
    }
  }
}

void ScenarioRunner::Expect(const Step& step) {
  auto& sheet = SheetNamed(step.ref->sheet);
  const auto block = sheet.Range(step.ref->address);
  const headless::CellRect rect = std::dynamic_pointer_cast<headless::HeadlessRange>(block)->Rect();
  const double tolerance = step.tolerance.value_or(0.0);
  const std::string within = step.tolerance ? " within " + vb::NumberToText(*step.tolerance) : std::string();
  auto failed = [&](const std::string& address, const std::string& shown) {
    Fail(step.ref->sheet + "!" + address + " shows \"" + shown + "\", expected \"" + step.text + "\"" + within);
  };
  if (rect.Rows() == 1 && rect.Columns() == 1) {
    const std::string shown = ShownCell(*block);
    if (MatchesExpected(block->GetValue(), shown, step.text, tolerance))
      out_ << Pad() << "    ok: " << shown << "\n";
    else
      failed(step.ref->address, shown);
    return;
  }
  // A block holds when every cell of it does. Only the stored cells are read: the rest show
  // nothing, and a whole sheet is seventeen billion cells.
  sheet.PrepareRead(rect);
  std::vector<headless::CellRect> stored;
  sheet.Store().ForEach(rect, [&](int32_t row, int32_t column, const headless::Cell&) {
    stored.push_back({row, column, row, column});
  });
  for (const headless::CellRect& at : stored) {
    const auto cell = sheet.Range(headless::FormatAddress(at, false));
    const std::string shown = ShownCell(*cell);
    if (!MatchesExpected(cell->GetValue(), shown, step.text, tolerance))
      return failed(headless::FormatAddress(at, false), shown);
  }
  const int64_t empty = static_cast<int64_t>(rect.Rows()) * rect.Columns() - static_cast<int64_t>(stored.size());
  if (empty > 0 && !MatchesExpected(Value(), "", step.text, tolerance))
    return failed(step.ref->address + " (" + std::to_string(empty) + " of its cells)", "");
  out_ << Pad() << "    ok: every cell shows \"" << step.text << "\"\n";
}

// What the person reads on an open form: a label's or button's caption, a box's text, the
// state of a check, option or toggle button.
void ScenarioRunner::ExpectForm(const Step& step) {
  headless::HeadlessControl& control = ShownForm(step.words[0]).Control(step.words[1]);
  const std::string type = control.Type();
  std::string shown;
  if (type == "Label" || type == "CommandButton") {
    shown = control.Caption();
  } else if (type == "CheckBox" || type == "OptionButton" || type == "ToggleButton") {
    shown = vb::CStr(control.GetValue());
  } else {
    shown = control.Text();
  }
  if (shown == step.text) {
    out_ << Pad() << "    ok: " << shown << "\n";
    return;
  }
  Fail(step.words[0] + "." + step.words[1] + " shows \"" + shown + "\", expected \"" + step.text + "\"");
}

void ScenarioRunner::ExpectMessage(const Step& step) {
  const auto& boxes = session_.App().Dialogs().Boxes();
  for (size_t i = checkedBoxes_; i < boxes.size(); ++i)
    if (boxes[i].prompt.find(step.text) != std::string::npos) {
      checkedBoxes_ = i + 1;
      out_ << Pad() << "    ok: shown\n";
      return;
    }
  Fail("no message box since the last check says \"" + step.text + "\"");
}

void ScenarioRunner::Print(const Step& step) {
  auto& sheet = SheetNamed(step.ref->sheet);
  const auto rect = headless::ParseAddress(step.ref->address);
  if (!rect) throw StepFailure("\"" + step.ref->address + "\" is not an address");
  if (static_cast<int64_t>(rect->Rows()) * rect->Columns() > 100000) throw StepFailure("the block to print is too large");
  for (int32_t r = rect->row1; r <= rect->row2; ++r)
    for (int32_t c = rect->column1; c <= rect->column2; ++c)
      out_ << headless::FormatAddress({r, c, r, c}, false) << "\t" << ShownCell(*sheet.Cells(r, c)) << "\n";
}

}  // namespace palvex::driver
