#pragma once
#include <string>
#include <vector>

#include "host/application.h"

// Holds the workbook's forms and sheet buttons against the catalogue of controls: every
// catalogued form exists, has each catalogued control and that control is of the catalogued
// kind; every catalogued sheet button stands on its sheet. Forms are read from their designs,
// so that no form is created, and none of its events runs, before the library takes the workbook.
namespace palvex::layout {

// Appends one line per missing or mistyped item, in catalogue order. A host that keeps no forms
// at all has none to hold against the catalogue; its sheet buttons are still checked.
void AddMissingControls(host::Application& app, std::vector<std::string>& missing);

}  // namespace palvex::layout
