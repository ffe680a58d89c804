#pragma once
#include <cstdint>

#include "host/object_model.h"

// The two-row footer of the working sheets: the notice line, and under it the label
// "ホームページ ⇒" beside the homepage address with its hyperlink. The texts are settings of the
// deployment. Called inside the program these pass every error to the caller.
namespace palvex::charts {

// Merges row `row` from firstColumn to lastColumn for the notice; in the next row merges the label
// up to splitColumn - 1 and the link from splitColumn to lastColumn. The link cell is the one left
// unlocked. The stamped sheet is unprotected for the writes and protected again however they end.
void StampNoticeFooter(host::Worksheet& sheet, int16_t firstColumn, int16_t row, int16_t lastColumn,
                       int16_t splitColumn);

// The fixed footers of four sheets, found by code name.
void StampEquivalentGearFooter();  // D18:G18, D19:E19, F19:G19
void StampHobGenerationFooter();   // C31:F31, C32:D32, E32:F32
void StampHobDataFooter();         // M27:Q27, M28:N28, O28:Q28
void StampThicknessFooter();       // I20:L20, I21:J21, K21:L21

// Switches the host's event handling back on, nothing else.
void RestoreEvents();

}  // namespace palvex::charts
