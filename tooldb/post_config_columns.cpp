#include "tooldb/post_config_columns.h"

#include "layout/machining_processes.h"

namespace palvex::tooldb {
namespace {

// One column of each process, in process order, shown in controlPrefix followed by n.
PostConfigStatement PerProcess(const char* layout::MachiningProcess::*column, const std::string& controlPrefix,
                               bool logged) {
  PostConfigStatement s{{}, logged};
  for (const layout::MachiningProcess& p : layout::kMachiningProcesses)
    s.columns.push_back({p.*column, controlPrefix + std::to_string(p.number), false});
  return s;
}

PostConfigStatement Numbered(const std::vector<std::string>& columns, const std::string& controlPrefix, bool logged) {
  PostConfigStatement s{{}, logged};
  int n = 1;
  for (const std::string& c : columns) s.columns.push_back({c, controlPrefix + std::to_string(n++), false});
  return s;
}

std::vector<PostConfigStatement> Build() {
  std::vector<PostConfigStatement> all;
  all.push_back(Numbered({"BIGINING_OF_PROGRAM", "PRECALCULATION", "BIGINING_OF_PROCESSING",
                          "TOOTH_PROCESS_SEQUENCE_DECISION", "END_OF_PROCESSING", "END_OF_PROGRAM"},
                         "TextBox_PP", false));
  all.push_back(PerProcess(&layout::MachiningProcess::coordProgramColumn, "TextBox_C", true));
  all.push_back(PerProcess(&layout::MachiningProcess::toolNumberColumn, "TextBox_T", false));
  all.push_back(PerProcess(&layout::MachiningProcess::offsetNumberColumn, "TextBox_O", false));
  all.push_back(Numbered({"mainPNum", "processPNumERough", "processPNumELH", "processPNumERH", "processPNumDLRough",
                          "processPNumDLLH", "processPNumDLRH", "processPNumDRRough", "processPNumDRLH",
                          "processPNumDRRH"},
                         "TextBox_P", true));
  PostConfigStatement last{{{"PHeadPercent", "ToggleButton1", true},
                            {"PEndPercent", "ToggleButton2", true},
                            {"outputfileO", "ToggleButton3", true},
                            {"MPextension", "ComboBox14", false},
                            {"SPwxtension", "ComboBox15", false},
                            {"NCdevice", "ComboBox16", false},
                            {"macroVariable", "ComboBox17", false}},
                           false};
  all.push_back(last);
  return all;
}

}  // namespace

const std::vector<PostConfigStatement>& PostConfigStatements() {
  static const std::vector<PostConfigStatement> statements = Build();
  return statements;
}

}  // namespace palvex::tooldb
