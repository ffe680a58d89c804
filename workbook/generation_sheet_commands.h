#pragma once
#include <cstdint>

#include "host/object_model.h"

// The buttons of the generation sheets that this interface owns (the series toggles), the
// back and call-up buttons of "拡大確認" and "切削速度・送り量の確認", which go where their own
// captions say, and the change handler of "粗加工".
namespace palvex::workbook {

// The members of the series toggle: each reads one series of chart "グラフ 1" of the active
// sheet and, by whether it is shown, writes its row of hides and shows.
enum class SeriesToggle : uint8_t {
  CutterSeries16,
  EndmilSeries16,
  RoughSeries1,
  SemitopSeries14,
  ZoomSeries30,
  HobSeries1,   // series 1 against series 2
  HobSeries10,  // the over-ball series 10 to 13 against series 1 and 2
  HobSeries7,
};
// The active sheet is unprotected for the writes and protected again however they end.
void ToggleChartSeries(SeriesToggle toggle);

// "切削速度・送り量の確認": back to the end-mill sheet when the caption says so, else to the
// disk-cutter sheet; the feed-check sheet is hidden.
void FeedCheckBack();
// "拡大確認": back to the sheet the caption names (none for an unexpected caption); the zoom
// sheet is hidden either way.
void ZoomCheckBack();
// "拡大確認": the sheet the button's caption names is shown and selected; an unexpected caption
// changes nothing.
void ZoomCheckCallUp(const char* buttonName);

// The change event of "粗加工": every slot whose kind cell (C4:N4) the change touches is marked
// for the kind in its own row 4, each once; a partner column counts for its slot. The sheet is
// unprotected and events are off in between, restored however the handler ends.
void FormatRoughPassColumn(const host::RangePtr& target);

}  // namespace palvex::workbook
