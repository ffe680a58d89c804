#pragma once

// ThicknessConversionForm: the tooth-thickness value at cutting from the finished value of
// "ホブ創成図" and a stock allowance per flank, in the thickness kind of that sheet, through the
// normal profile-shift coefficient of its gear. Its values live as long as the form instance.
namespace palvex::workbook {

// The instance's stocks per flank (normal to the flank and transverse, normal = transverse x
// cos of the base helix angle) and the cutting value, unrounded.
struct ThicknessFormStocks {
  double normalStock;
  double transverseStock;
  double cuttingValue;
};
ThicknessFormStocks ThicknessFormResults();

// The form's initialise event: reads the gear of "ホブ創成図" once, sets the captions.
void InitializeThicknessForm();
// The terminate event: the instance's gear and values are dropped.
void TerminateThicknessForm();
// Calculate: the stock box gives the cutting value and both stocks, shown.
void CalculateCuttingValue();
// OK: the stock box gives the cutting value, written unrounded into C10.
void ApplyCuttingValue();
// Back-calculation: the cutting-value box gives both stocks, shown.
void CalculateStock();
// The stock as the stock box means it (normal or transverse) gives both stocks and the cutting value.
// A kind the form does not convert is refused with a message; the values stay as they were.
void ConvertThickness(double stock);

}  // namespace palvex::workbook
