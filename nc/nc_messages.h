#pragma once

// The messages of the NC output, each a reason line; the consequence line is added where shown.
namespace palvex::nc {

inline constexpr const char* kStopLine = "処理を中止します。";
// Integrated output without the row's coordinate sub-program (its mixed full- and half-width
// stops are the system's own).
inline constexpr const char* kMissingCoordinateProgram =
    "計算されていない工程が有ります。\r\n必要な工程を全て計算して下さい｡\r\n処理を中止します｡";
inline constexpr const char* kCoordinateNotNumeric = "の加工座標に数値でないセルが有ります。";  // after sheet and row
inline constexpr const char* kTooManyPasses = "の加工座標がNCプログラムに書けるパス数を超えています。";
inline constexpr const char* kUnknownDialect = "は対応していないNC装置です。";  // after the dialect in 「」
inline constexpr const char* kTooFewVariableNames = "変数セットの変数名が足りません。";
inline constexpr const char* kRowNumberNotNumeric = "の値が数値ではありません。";  // after row and item

// The file export: a program that cannot be named is left out, the others are written.
inline constexpr const char* kNoFileWritten = "このプログラムのファイルは作成しません。";
inline constexpr const char* kNoProgramInColumn = "にプログラムが有りません。";  // after sheet and column
inline constexpr const char* kNoProgramName = "からファイル名を決められません。";  // after the first line
inline constexpr const char* kUnsafeFileName = "は使えないファイル名です。";      // after the name
// The second line of the completion message: the configuration whose switches the file follows.
inline constexpr const char* kConfigurationLead = "機械設定「";

}  // namespace palvex::nc
