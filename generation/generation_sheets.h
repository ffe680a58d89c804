#pragma once
#include <cstdint>
#include <string>

#include "layout/generation_blocks.h"
#include "layout/sheets.h"

// The sheets of the generating-pass calculation as the code reaches them: the end-mill and
// disk-cutter generation sheets with their result and coordinate sheets, and the hob generation
// sheet the gear and hob come from.
namespace palvex::generation {

inline constexpr const char* kHobGenerationTab = layout::TabName(layout::SheetId::wsHobGeneration);
inline constexpr const char* kZoomTab = layout::TabName(layout::SheetId::wsZoom);
inline constexpr const char* kSemitopGenerationTab = layout::TabName(layout::SheetId::wsSemitopGeneration);
inline constexpr const char* kRoughGenerationTab = layout::TabName(layout::SheetId::wsRoughGeneration);
inline constexpr const char* kRoughResultTab = layout::TabName(layout::SheetId::wsRoughResult);

inline constexpr const char* kEndmilGenerationCode = layout::CodeName(layout::SheetId::wsEndmilGeneration);
inline constexpr const char* kCutterGenerationCode = layout::CodeName(layout::SheetId::wsCutterGeneration);
inline constexpr const char* kSemitopGenerationCode = layout::CodeName(layout::SheetId::wsSemitopGeneration);

// The three sheets of one tool kind. The kind of a run is that of the active sheet.
struct GenerationSheetKind {
  const char* codeName;
  layout::SheetId generation;
  layout::SheetId result;
  layout::SheetId coordinates;
  bool endMill;
  const char* generationTab;
  const char* resultTab;
  const char* coordinatesTab;

  constexpr GenerationSheetKind(layout::SheetId generationSheet, layout::SheetId resultSheet,
                                layout::SheetId coordinateSheet, bool isEndMill)
      : codeName(layout::CodeName(generationSheet)),
        generation(generationSheet),
        result(resultSheet),
        coordinates(coordinateSheet),
        endMill(isEndMill),
        generationTab(layout::TabName(generationSheet)),
        resultTab(layout::TabName(resultSheet)),
        coordinatesTab(layout::TabName(coordinateSheet)) {}
};

inline constexpr GenerationSheetKind kEndMillSheets{layout::SheetId::wsEndmilGeneration,
                                                    layout::SheetId::wsEndmilResult,
                                                    layout::SheetId::wsEndmilCoordinates, true};
inline constexpr GenerationSheetKind kCutterSheets{layout::SheetId::wsCutterGeneration, layout::SheetId::wsCutterResult,
                                                   layout::SheetId::wsCutterCoordinates, false};

// The kind whose generation sheet has this code name; nullptr for any other sheet.
inline const GenerationSheetKind* SheetKindOf(const std::string& codeName) {
  if (codeName == kEndMillSheets.codeName) return &kEndMillSheets;
  if (codeName == kCutterSheets.codeName) return &kCutterSheets;
  return nullptr;
}

// The tool rows and the result and coordinate blocks are shared with the charts and the NC output.
namespace ToolRow = layout::ToolRow;
using layout::FirstSeriesOfToolColumn;
using layout::kCoordinateBlockColumns;
using layout::kCoordinateClearLastRow;
using layout::kCoordinateFirstRow;
using layout::kCutterTiltRow;
using layout::kResultBlockColumns;
using layout::kResultClearLastRow;
using layout::kResultFirstRow;

}  // namespace palvex::generation
