#pragma once
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "driver/scenario.h"
#include "headless/host_session.h"

namespace palvex::driver {

struct RunFolders {
  std::string scenario;  // where the SQL files a scenario names are read from
  std::string output;    // where everything the run writes goes
};

// Plays a scenario on a started host session: each step as a person takes it, every step and
// every message box printed as that person sees them. A failed check counts and the run goes
// on; a step that cannot be carried out, or a question that finds no answer, stops the run.
class ScenarioRunner {
 public:
  ScenarioRunner(headless::HostSession& session, std::vector<Step> steps, RunFolders folders, std::ostream& out);
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;
  // 0 when every step ran and every check held, 1 otherwise.
  int Run();
  int Failures() const { return failures_; }

 private:
  void RunNext();
  void Execute(const Step& step);
  void CheckReachable(const Step& step) const;
  void RunModal(headless::HeadlessForm& form);
  void ReportNews();
  std::string Pad() const;
  void Fail(const std::string& what);
  headless::HeadlessWorksheet& SheetNamed(const std::string& name);
  headless::HeadlessForm& ShownForm(const std::string& name);
  // Where a relative path of the scenario lies, resolved as the file system resolves it (every
  // component, symbolic links included); anything that leads outside the output folder is a
  // failed step. `Final` says what the last component may be.
  enum class Final { File, Folder, Picked };
  std::string OutputPath(const std::string& relative, Final final) const;
  void Expect(const Step& step);
  void ExpectForm(const Step& step);
  void ExpectMessage(const Step& step);
  void Print(const Step& step);

  headless::HostSession& session_;
  std::vector<Step> steps_;
  RunFolders folders_;
  std::ostream& out_;
  size_t next_ = 0;
  bool stopped_ = false;
  int failures_ = 0;
  int depth_ = 0;
  // How much of each record has been reported.
  size_t boxes_ = 0, formEvents_ = 0, dialogs_ = 0, dialogFailures_ = 0, formFailures_ = 0, formUnresolved_ = 0, appUnresolved_ = 0,
         files_ = 0, debugLines_ = 0;
  size_t checkedBoxes_ = 0;
  std::set<std::string> noted_;
  std::vector<std::string> modal_;  // the modal forms open, innermost last  // missing entries already reported
};

}  // namespace palvex::driver
