#pragma once
#include "host/object_model.h"
#include "layout/sheets.h"

// The rows of a sheet that hold one tooth thickness as given: the kind cell, the value rows
// with their captions one column to the left, and the measuring-parameter row. Three sheets
// carry one each; a change of the kind relabels the captions and the look of the parameter.
namespace palvex::workbook {

enum class ThicknessBlockId { HobGeneration, Adjustment, Conversion };

struct ThicknessBlock {
  layout::SheetId sheet;
  const char* kindCell;
  const char* captionCells[3];  // top to bottom; the last is the parameter's caption
  int captionCount;
  const char* parameterCell;
  const char* obdButton;  // nullptr: the sheet has none
};

const ThicknessBlock& BlockOf(ThicknessBlockId id);

// Reads the block's own kind cell, whichever cell is active, and relabels the block for one of
// the four kinds; any other text leaves it as it is. The caller unprotects the sheet and
// switches event handling off around it.
void RelabelThicknessRows(ThicknessBlockId id);

// True when the two ranges overlap.
bool RangesIntersect(const host::RangePtr& a, const host::RangePtr& b);

}  // namespace palvex::workbook
