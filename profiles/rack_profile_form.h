#pragma once
#include <string>

#include "runtime/value.h"

// The standard basic-rack form: the user picks a catalogue profile for the module and pressure
// angle of the hob generation sheet, and the form writes the rack into the hob cells C19..C29 of
// the active sheet. Its values live as long as the form instance.
namespace palvex::RackProfileForm {

// Opens the form modally for module mn and pressure angle alpha (degrees).
void OpenRackProfileForm(double mn, double alpha);

// A new form instance starts with all its values at 0.
void InitRackProfileForm();

// The form's handlers.
void ListRackProfiles();
void ApplyRackProfile();
void ToggleTipChamfer();
void ToggleProtuberance();
void TransferRackProfile();

// The stock functions as the sheets call them: a number or a cell; the empty value outside the
// stock table.
Value GrindingProtuberanceValue(const Value& mn);
Value ShavingProtuberanceValue(const Value& mn);

}  // namespace palvex::RackProfileForm
