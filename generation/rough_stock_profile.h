#pragma once

// The tooth left by roughing: the gear of "ホブ創成図" with the roughing stock of "粗加工" O23 on
// both flanks, drawn as the two flanks of one tooth up to the outside diameter in columns AM:AN
// of "計算結果（粗加工）" from row 4, beside the roughing slots' blocks.
namespace palvex::generation {

void WriteRoughStockProfile();

}  // namespace palvex::generation
