#pragma once
#include "generation/generation_messages.h"

// The messages of the roughing run and of the roughing commands' checks, besides those it
// shares with the finishing run.
namespace palvex::roughing {

inline constexpr const char* kMsgOffsetsMissing = "歯底オフセット座標を入力してください。";
inline constexpr const char* kMsgSelectBottomProcess = "歯底パス工程を選択して下さい。";
inline constexpr const char* kMsgEnterTool = "工具を入力してください。";
inline constexpr const char* kMsgPassCountBelowTwo = "パス配置分割数は 2 以上で入力してください。";
inline constexpr const char* kMsgEnterProcess = "工程を入力してください";
inline constexpr const char* kMsgTooManyPasses =
    "パス数が多くなりすぎているため、’切り込み深さ’や ’ピッチ’を調整し、パス数を減らしてください。";

// Inputs the pass division form refuses before it clears the offset table, where the division
// would fail half-way or build no level at all.
inline constexpr const char* kMsgCutDepthNotPositive = "’切り込み深さ’は 0 より大きい値を入力してください。";
inline constexpr const char* kMsgPitchNotPositive = "’ピッチ’は 0 より大きい値を入力してください。";
inline constexpr const char* kMsgFirstLevelBelowLast = "最初の段の値は最後の段の値以上で入力してください。";
inline constexpr const char* kMsgChooseDistribution = "’段の配分’は「歯先」「歯底」「均等」から選択してください。";
inline constexpr const char* kMsgChooseRoughProcess = "’工程’は「粗_1」～「粗_6」から選択してください。";
inline constexpr const char* kMsgNoLateralInterval =
    "横方向の分割数が 0 以下になる段があります。テーパー角または追加幅を見直してください。";

// Inputs the roughing run refuses where the calculation would write past its tables, loop
// without end or write the points of an earlier run.
inline constexpr const char* kMsgPassCountAboveTable = "パス配置分割数は 204 以下で入力してください。";
inline constexpr const char* kMsgPassCountNotWhole = "パス配置分割数は整数で入力してください。";
inline constexpr const char* kMsgSweepOptionInvalid = "断面掃引（B36）には「あり」または「なし」を入力してください。";
inline constexpr const char* kMsgSweepRangeZero = "工具の掃引範囲が 0 のため断面を計算できません。";
inline constexpr const char* kMsgSweepTooManyPoints = "掃引断面の点数が上限の 1000001 点を超えます。";

}  // namespace palvex::roughing
