#pragma once
#include <string>
#include <vector>

#include "host/application.h"
#include "host/object_model.h"

// Holds a workbook against the catalogue before the library takes it: every catalogued sheet by
// the way the code reaches it (code name, or tab for a sheet reached only by tab), the chart
// objects, the stored-job table and the catalogued cells (layout/cell_census.h). A sheet's tab is
// not part of the check where the code reaches the sheet through its reference: a renamed tab
// only fails the calls that use the tab.
namespace palvex::layout {

// One line per missing item, in catalogue order; empty when the workbook has everything.
std::vector<std::string> MissingFromWorkbook(host::Workbook& book);

// Raises an error naming every missing item, the forms' controls included; returns when there is none.
void RequireCataloguedWorkbook(host::Application& app);

}  // namespace palvex::layout
