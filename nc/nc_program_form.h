#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The NC-program form's own procedures: the row exchange, the row memory, the closing handler
// that keeps the form's defaults in "DB連携保存", the toggle captions and the create button.
namespace palvex::nc {

void SwapProcessRows(int16_t k);
// Writes the 12 rows into J28:O39 when the form's kRememberForm is ticked; the caller unprotects.
void MemorizeProcessRows();
void SaveFormDefaults();
void ShowToggleCaption(int16_t n);
void CreateProgramsFromForm();

// The form's created handler: a new form starts with no record found absent and no output
// defaults loaded.
void OnNcProgramFormCreated();

}  // namespace palvex::nc
