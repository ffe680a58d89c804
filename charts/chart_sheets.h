#pragma once

// Tab names of the sheets whose charts subsystem 5 binds, and the name of their chart object.
namespace palvex::charts {

inline constexpr const char* kChartName = "グラフ 1";

inline constexpr const char* kEndmilGenerationTab = "ｴﾝﾄﾞﾐﾙ創成図";
inline constexpr const char* kCutterGenerationTab = "ﾃﾞｨｽｸｶｯﾀｰ創成図";
inline constexpr const char* kRoughGenerationTab = "粗加工";
inline constexpr const char* kZoomTab = "拡大確認";
inline constexpr const char* kEndmilResultTab = "計算結果（ｴﾝﾄﾞﾐﾙ歯面）";
inline constexpr const char* kCutterResultTab = "計算結果（ﾃﾞｨｽｸｶｯﾀｰ歯面）";
inline constexpr const char* kRoughResultTab = "計算結果（粗加工）";

}  // namespace palvex::charts
