#pragma once
#include <string>

// The messages of the calculate commands and the finishing run: a reason line, CR LF and the
// consequence line, each shown with an OK button and the host's default title.
namespace palvex::generation {

inline constexpr const char* kCrLf = "\r\n";
inline constexpr const char* kCalculationStops = "計算を中止します。";
inline constexpr const char* kDrawingStops = "描画を中止します。";

inline constexpr const char* kStartsFlutesInvalid = "口数・溝数 を正しく設定してください";
inline constexpr const char* kShoulderAngleZero = "肩角（ash）が 0 のため形状が成立しません。";
inline constexpr const char* kTipWidthTooSmall = "仮想刃先幅が刃先フル時より小さいです。";
inline constexpr const char* kToolShiftCountTooLarge =
    "歯先加工時工具シフトの修正回数が歯先加工回数より多く設定されています。";
inline constexpr const char* kToolShiftCountLowered = "修正回数を歯先加工回数にして計算を行います。";
inline constexpr const char* kToolDataIncomplete = "工具諸元を全て入力してください。";
inline constexpr const char* kRadiusMillHelical = "ラジアス（スクエア）のエンドミルでは、はすば歯車を加工出来ません。";
inline constexpr const char* kRadiusMillProfileShift = "ラジアス（スクエア）のエンドミルでは、転位歯切を出来ません。";
inline constexpr const char* kHelicalWithoutProfileShift = "転位歯切なしで、はすば歯車を加工出来ません。";
inline constexpr const char* kTaperAngleNegative = "エンドミルのテーパー角を見直してください";

// Shows reason + CR LF + consequence with an OK button and no title of its own.
void ShowMessage(const std::string& reason, const std::string& consequence);

}  // namespace palvex::generation
