/*
 * Fits the captions, colours and diagonal line of a thickness block to the kind typed in its kind
 * cell. BlockOf supplies the cells of one sheet, CaptionsOf the texts for the kind, and
 * RelabelThicknessRows reads the kind and writes the rest. Nothing is remembered between calls:
 * the kind cell is the only input, so it must hold the new kind before the relabelling runs.
 */
#include "workbook/thickness_block.h"

#include <string>

#include "geometry/gear.h"
#include "host/application.h"
#include "layout/adjustment_cells.h"
#include "layout/shared_cells.h"
#include "layout/sheet_access.h"
#include "layout/sheet_buttons.h"
#include "runtime/conversions.h"

namespace palvex::workbook {
namespace {

namespace TK = ThicknessInputKind;

// The captions of each block by kind, top to bottom; nullptr empties the caption cell. The
// leading blanks are part of the captions (ASCII, and U+3000 before the parameter names).
struct KindCaptions {
  // Compared with the cell's text as a whole, so an extra blank in the cell means no match.
  const char* kind;
  const char* captions[3];
};

constexpr KindCaptions kHobCaptions[] = {
    {TK::kNormalShift, {" 歯直転位係数（歯切時）", " 歯直転位係数（完成）", nullptr}},
    {TK::kTransverseShift, {" 軸直転位係数（歯切時）", " 軸直転位係数（完成）", nullptr}},
    {TK::kOverBall, {"OBD（歯切時）", "OBD（完成）", "ﾎﾞｰﾙ径"}},
    {TK::kSpan, {" ﾏﾀｷﾞ歯厚  （歯切時）", " ﾏﾀｷﾞ歯厚  （完成）", "　　 ﾏﾀｷﾞ枚数"}},
};
constexpr KindCaptions kAdjustmentCaptions[] = {
    {TK::kNormalShift, {" 現在の歯直転位係数", " 狙いの歯直転位係数", nullptr}},
    {TK::kTransverseShift, {" 現在の軸直転位係数", " 狙いの軸直転位係数", nullptr}},
    {TK::kOverBall, {" 現在のOBD", " 狙いのOBD", "　 　ﾎﾞｰﾙ径"}},
    {TK::kSpan, {" 現在のﾏﾀｷﾞ歯厚", " 狙いのﾏﾀｷﾞ歯厚", "　　 ﾏﾀｷﾞ枚数"}},
};
// This sheet has a single value row, so the parameter's caption is the second entry here and the
// third in the tables above.
constexpr KindCaptions kConversionCaptions[] = {
    {TK::kNormalShift, {"   歯直転位係数", nullptr}},
    {TK::kTransverseShift, {"   軸直転位係数", nullptr}},
    {TK::kOverBall, {"     OBD", "　 　ﾎﾞｰﾙ径"}},
    {TK::kSpan, {"     ﾏﾀｷﾞ歯厚", "　　 ﾏﾀｷﾞ枚数"}},
};

// Indexed by the numeric value of ThicknessBlockId, so the rows must stay in the order of that
// enum.
constexpr ThicknessBlock kBlocks[] = {
    {layout::SheetId::wsHobGeneration, layout::HobGenerationCells::kThicknessKind, {"B10", "B11", "B12"}, 3,
     layout::HobGenerationCells::kMeasureParameter, layout::kOverBallButton.name},
    {layout::SheetId::wsAdjustment, layout::AdjustmentCells::kThicknessKind, {"B12", "B13", "B14"}, 3,
     layout::AdjustmentCells::kMeasureParameter, nullptr},
    {layout::SheetId::wsThicknessConversion, "C12", {"B13", "B14", nullptr}, 2, "C14", nullptr},
};

const KindCaptions* CaptionsOf(ThicknessBlockId id, const std::string& kind) {
  const KindCaptions* table = id == ThicknessBlockId::HobGeneration ? kHobCaptions
                              : id == ThicknessBlockId::Adjustment  ? kAdjustmentCaptions
                                                                    : kConversionCaptions;
  // The bound is shared by the three tables: a kind added to or removed from one must be changed
  // in the others and here, or the loop misses a row or runs past the end.
  for (int i = 0; i < 4; ++i)
    if (kind == table[i].kind) return &table[i];
  return nullptr;
}

// A profile-shift kind keeps the parameter's value but shows it grey on grey and struck
// through; a measurement kind shows it black on pink.
constexpr int32_t kGreyedOut = 166 + 256 * 166 + 65536 * 166;
// Colours are packed as red + 256 x green + 65536 x blue, here 230 + 47104 + 11993088 = 12040422.
constexpr int32_t kParameterPink = 230 + 256 * 184 + 65536 * 183;
constexpr int32_t kBlack = 0;
constexpr int32_t kLineContinuous = 1;
constexpr int32_t kLineNone = -4142;
constexpr const char* kDiagonalDown = "Borders(5).LineStyle";

}  // namespace

const ThicknessBlock& BlockOf(ThicknessBlockId id) { return kBlocks[static_cast<int>(id)]; }

void RelabelThicknessRows(ThicknessBlockId id) {
  const ThicknessBlock& block = BlockOf(id);
  host::Worksheet& sheet = layout::Sheet(block.sheet);
  const std::string kind = vb::CStr(sheet.Range(block.kindCell)->GetValue());
  const KindCaptions* captions = CaptionsOf(id, kind);
  // Leaves before the first write, so captions, colours and button still agree with each other
  // after an unknown or empty kind.
  if (!captions) return;
  for (int i = 0; i < block.captionCount; ++i) {
    const char* caption = captions->captions[i];
    // Writing an empty value matters when a measurement kind gives way to a profile shift: the
    // ball-diameter or tooth-count caption would otherwise stay.
    sheet.Range(block.captionCells[i])->SetValue(caption ? Value(caption) : Value());
  }
  const bool measured = kind == TK::kOverBall || kind == TK::kSpan;
  host::RangePtr parameter = sheet.Range(block.parameterCell);
  parameter->SetFormat("Interior.Color", Value(measured ? kParameterPink : kGreyedOut));
  parameter->SetFormat("Font.Color", Value(measured ? kBlack : kGreyedOut));
  const Value line(measured ? kLineNone : kLineContinuous);
  parameter->SetFormat(kDiagonalDown, line);
  // The parameter's caption is struck through together with its cell. It is the last caption in
  // use: index 2, B12, on the hob sheet, but index 1, B14, on the conversion sheet.
  sheet.Range(block.captionCells[block.captionCount - 1])->SetFormat(kDiagonalDown, line);
  // The button serves the over-ball kind alone, so the span kind hides it although its parameter
  // is in use.
  if (block.obdButton) sheet.Button(block.obdButton)->SetVisible(kind == TK::kOverBall);
}

bool RangesIntersect(const host::RangePtr& a, const host::RangePtr& b) {
  return host::App().Intersect(a, b) != nullptr;
}

}  // namespace palvex::workbook
