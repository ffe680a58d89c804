#pragma once
// The tables the word-size dump writes, one function per layer it exercises.
#include "tools/wordsize_dump/dump_writer.h"

namespace palvex::wordsize {

void DumpPortableMath(DumpWriter& out);
void DumpGears(DumpWriter& out);
void DumpGearFormulas(DumpWriter& out);
void DumpHobProfiles(DumpWriter& out);
void DumpToolShapes(DumpWriter& out);
void DumpFinishingRuns(DumpWriter& out);
void DumpTipChamferRun(DumpWriter& out);
void DumpRoughingRuns(DumpWriter& out);
void DumpChartWindows(DumpWriter& out);
void DumpHobDiagrams(DumpWriter& out);
void DumpJobStore(DumpWriter& out);
void DumpWorkbookInputs(DumpWriter& out);
void DumpNcNumberTexts(DumpWriter& out);

}  // namespace palvex::wordsize
