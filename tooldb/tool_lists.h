#pragma once
#include "tooldb/tool_tables.h"

// The lists of the tool record forms: the fill of all eight lists and the model filter.
namespace palvex::tooldb {

// Model list, type and maker inputs, the four filter lists on "全て" and the slot list of the
// active sheet. Reports its own failures (the database failure report) and returns normally.
void InitToolLists(const ToolTable& t);
// The model list narrowed to the rows that match the four filter lists; reports its failures.
void FilterToolModels(const ToolTable& t);

void InitEndMillLists();
void InitDiskCutterLists();
void FilterEndMillModels();
void FilterDiskCutterModels();

// The host fires a filter list's change event for the program's own settings as for the user's
// choice. While this guard lives (the fill, the delete's reset to "全て") a change event of a
// filter list is the program's and starts no filter.
class FilterListsSetByProgram {
 public:
  FilterListsSetByProgram();
  ~FilterListsSetByProgram();
  FilterListsSetByProgram(const FilterListsSetByProgram&) = delete;
  FilterListsSetByProgram& operator=(const FilterListsSetByProgram&) = delete;
  static bool Active();
};

// The change event of one of the four filter lists: the filter, unless the program set it.
void OnFilterListChange(const ToolTable& t);

}  // namespace palvex::tooldb
