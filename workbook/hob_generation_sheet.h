#pragma once
#include "host/object_model.h"

// The code behind "ホブ創成図": its change handler and the commands of its buttons.
namespace palvex::workbook {

// The change event: relabels rows 10 to 12 after a change of C9; the sheet is unprotected for
// the handler and protected again, events off in between, however it ends.
void OnHobGenerationChange(const host::RangePtr& target);

void ShowEquivalentGearSheet();
// Copies the module, the pressure angle and the hob cells into the hob data sheet and shows it.
void OpenHobDataSheet();
void RereadGearInputs();
void ZoomGenerationChart();
void FitGenerationChartLocal();
// The proposed addendum, tooth thickness, whole depth and tip radius (at most 0.3 mn, cut to four
// decimals) become the hob; tip chamfer and protuberance are switched off.
void AdoptSuggestedHob();
void ChooseRackProfile();
void ShowThicknessConversionForm();
void OpenThicknessConversionSheet();
void UnprotectChartData();

}  // namespace palvex::workbook
