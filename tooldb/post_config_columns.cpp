#include "tooldb/post_config_columns.h"

namespace palvex::tooldb {
namespace {

// The process suffixes of the per-process columns, process 1 to 13.
constexpr const char* kProcessSuffixes[] = {"R6", "R5", "R4", "R3", "R2", "R1", "E3",
                                            "E2", "E1", "D3", "D2", "D1", "Echamfer"};

PostConfigStatement PerProcess(const std::string& prefix, const std::string& controlPrefix, bool logged) {
  PostConfigStatement s{{}, logged};
  int n = 1;
  for (const char* suffix : kProcessSuffixes) s.columns.push_back({prefix + suffix, controlPrefix + std::to_string(n++), false});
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
  all.push_back(PerProcess("coordP", "TextBox_C", true));
  all.push_back(PerProcess("toolNum", "TextBox_T", false));
  all.push_back(PerProcess("offsetNum", "TextBox_O", false));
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
