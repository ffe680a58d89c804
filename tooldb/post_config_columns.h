#pragma once
#include <string>
#include <vector>

// The 62 columns of a POST_PROGRAM row besides its name, each with the control of the
// NC-program form that shows and edits it, grouped as the six update statements write them.
namespace palvex::tooldb {

inline constexpr const char* kPostProgramTable = "POST_PROGRAM";
inline constexpr const char* kPostNameColumn = "POST_NAME";

struct PostConfigColumn {
  std::string column;
  std::string control;
  bool isBoolean;  // the Yes/No switches; every other column is text
};

struct PostConfigStatement {
  std::vector<PostConfigColumn> columns;
  bool logged;  // written to the debug output with its values before it runs
};

// The six groups in the order of the update; their columns in the order of loading as well.
const std::vector<PostConfigStatement>& PostConfigStatements();

}  // namespace palvex::tooldb
