#pragma once
#include <cstddef>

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
inline constexpr size_t kControllerIntegerDigits = 8;
// A number whose text would hold more digits before the point than a controller's variable.
inline constexpr const char* kValueTooLong = "はNCプログラムに書ける桁数（整数部8桁）を超えています。";  // after the value
inline constexpr const char* kNotAProcess = "の工程名は13の工程のどれでもありません。";  // after the form row
inline constexpr const char* kNoSuchProcessNumber = "の工程は有りません（工程番号は1～13）。";  // after the number

// The file export: a program that cannot be named is left out, the others are written.
inline constexpr const char* kNoFileWritten = "このプログラムのファイルは作成しません。";
inline constexpr const char* kNoProgramInColumn = "にプログラムが有りません。";  // after sheet (and column)
inline constexpr const char* kIncompleteProgram = "でなく、作成が途中で止まった未完成のプログラムです。";  // after its last line
inline constexpr const char* kFileNotWritten = "を書き込めません";  // after the file name, before the host's reason
inline constexpr const char* kConfigurationNotStored = "がデータベースに有りません。";  // after the configuration
inline constexpr const char* kNoConfigurationNamed = "に機械設定の名前が有りません。";  // after sheet and cell
inline constexpr const char* kNoProgramName = "からファイル名を決められません。";  // after the first line
inline constexpr const char* kUnsafeFileName = "は使えないファイル名です。";      // after the name
// The second line of the completion message: the configuration whose switches the file follows.
inline constexpr const char* kConfigurationLead = "機械設定「";

}  // namespace palvex::nc
