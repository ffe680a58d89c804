/*
 * Builds the table that ties each POST_PROGRAM column to its form control, in six groups. Loading
 * walks the table to fill the form, and the update turns each group into one statement, so a
 * column added here takes part in both. The names go into the SQL as they stand and must match the
 * database's spelling, BIGINING_OF_PROGRAM and SPwxtension included.
 */
#include "tooldb/post_config_columns.h"

#include "layout/form_controls.h"
#include "layout/machining_processes.h"

namespace palvex::tooldb {
namespace {

namespace NC = layout::NcProgramControls;

// One column of each process, in process order, shown in control n of the family.
PostConfigStatement PerProcess(const char* layout::MachiningProcess::*column, const layout::ControlFamily& controls,
                               bool logged) {
  PostConfigStatement s{{}, logged};
  // The control number comes from p.number, not from the position in the process table.
  for (const layout::MachiningProcess& p : layout::kMachiningProcesses)
    s.columns.push_back({p.*column, controls.Name(p.number), false});
  return s;
}

PostConfigStatement Numbered(const std::vector<std::string>& columns, const layout::ControlFamily& controls, bool logged) {
  PostConfigStatement s{{}, logged};
  // Controls count from 1 in list order, so PRECALCULATION, the second name, belongs to control 2;
  // inserting a name shifts all that follow.
  int n = 1;
  for (const std::string& c : columns) s.columns.push_back({c, controls.Name(n++), false});
  return s;
}

std::vector<PostConfigStatement> Build() {
  std::vector<PostConfigStatement> all;
  all.push_back(Numbered({"BIGINING_OF_PROGRAM", "PRECALCULATION", "BIGINING_OF_PROCESSING",
                          "TOOTH_PROCESS_SEQUENCE_DECISION", "END_OF_PROCESSING", "END_OF_PROGRAM"},
                         NC::kCalledPrograms, false));
  all.push_back(PerProcess(&layout::MachiningProcess::coordProgramColumn, NC::kCoordProgramNumbers, true));
  all.push_back(PerProcess(&layout::MachiningProcess::toolNumberColumn, NC::kToolNumbers, false));
  all.push_back(PerProcess(&layout::MachiningProcess::offsetNumberColumn, NC::kOffsetNumbers, false));
  all.push_back(Numbered({"mainPNum", "processPNumERough", "processPNumELH", "processPNumERH", "processPNumDLRough",
                          "processPNumDLLH", "processPNumDLRH", "processPNumDRRough", "processPNumDRLH",
                          "processPNumDRRH"},
                         NC::kProgramNumbers, true));
  // These seven controls have names of their own instead of family numbers, and only here do
  // columns carry the Boolean mark.
  PostConfigStatement last{{{"PHeadPercent", NC::kHeadPercentSwitch, true},
                            {"PEndPercent", NC::kEndPercentSwitch, true},
                            {"outputfileO", NC::kOutputFileOSwitch, true},
                            {"MPextension", NC::kMainProgramExtension, false},
                            {"SPwxtension", NC::kSubProgramExtension, false},
                            {"NCdevice", NC::kControllerDialect, false},
                            {"macroVariable", NC::kVariableNameSet, false}},
                           false};
  all.push_back(last);
  return all;
}

}  // namespace

const std::vector<PostConfigStatement>& PostConfigStatements() {
  // Built once, on the first call; later calls return the same list.
  static const std::vector<PostConfigStatement> statements = Build();
  return statements;
}

}  // namespace palvex::tooldb
