#pragma once

// The hob generation diagram on "ホブ創成図": the gear and hob read from the sheet's cells, their
// point lists written as two-column tables from row 4 of the chart-data sheet, the three series
// whose tables vary in length bound to them, and the result cells S5 to S11. The chart's other
// series are bound by the workbook to fixed ranges of the same tables.
namespace palvex::charts {

// Full refresh: reads gear and hob, empties the tables and draws everything again; ends with the
// chart-data sheet hidden and the notice footer stamped. Both sheets are protected again, and
// screen updating and event handling restored, on every exit path.
void RefreshHobGenerationDiagram();
// Partial refresh: reads the gear again and redraws the two optional circles only.
void ReloadGearInputs();

// The steps of the refreshes. The writing ones need the two sheets unprotected.
void ReadGearInputs();  // C5 to C10, C12 into a new gear; keeps C11, C13, S17, S18
void ReadHobInputs();   // C6, C7, C19 to C29 into a new hob; keeps C17, C18
void ClearChartData();  // B4:AW10000 of the chart-data sheet, contents only
void FillHobGenerationChart();
void ShowOptionalCircles();

}  // namespace palvex::charts
