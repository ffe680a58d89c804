#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "generation/pass_table.h"
#include "geometry/gear.h"
#include "geometry/point_array.h"
#include "profiles/hob_profile.h"
#include "profiles/tool_shape.h"

// The finishing run of one tool column of the end-mill or disk-cutter generation sheet: from the
// gear, the hob and the tool to the pass table, the machining coordinates, the result points and
// the charts. The tool kind of every step comes from the active sheet, never from the head angle,
// which only enters the coordinates.
namespace palvex::generation {

// The tool-column rows of one run, as read.
struct GenerationInputs {
  double flankAllowance = 0;
  int16_t starts = 0;
  int16_t flutes = 0;
  std::string manualCountsFlag;
  int16_t manualTipCount = 0;
  int16_t manualRootCount = 0;
  std::string toolShiftFlag;
  double toolShiftAmount = 0;
  int16_t toolShiftPassCount = 0;
  std::string extraTiltFlag;
  double extraTiltAngle = 0;
  double extraTiltAmount = 0;
  std::string equivalentGearFlag;
  std::string correctionDirection;
  bool reverse = false;
};

// Module state of the run, overwritten by every run and cleared by the program-wide reset.
struct EndmilCutterGenerationState {
  int16_t abortFlag = 0;
  std::string sheetKind;
  double tipDiameter = 0;
  std::shared_ptr<Gear> inputGear;
  std::shared_ptr<HobProfile> inputHob;
  std::shared_ptr<Gear> effectiveGear;
  std::shared_ptr<HobProfile> effectiveHob;
  std::shared_ptr<ToolShape> toolSection;
  GenerationInputs inputs;
  PassGeometry geometry;
  PassCounts counts;
  double extraTiltShift = 0;
  CoordinateFrame frame;
  PassTables tables;
  PointArray plainOutline;
  PointArray noseCentreOutline;
  PointArray rotatedOutline;
  ValueArray passPositionTable;
  ValueArray generationPolyline;
};

EndmilCutterGenerationState& GenerationState();

// The component: the driver and its steps, each also an entry of the library.
class EndmilCutterGeneration {
 public:
  static void Run(int16_t toolColumn, int16_t resultColumn, int16_t coordColumn, int16_t headAngle);

  static void UnprotectGenerationSheets();
  static void ProtectGenerationSheets();
  static void ClearToolResults(int16_t resultColumn, int16_t coordColumn);
  static void ReadGenerationInputs(int16_t toolColumn);
  static void PrepareEffectiveGearAndHob();
  static void ComputePassGeometry();
  static void CountTipPasses();
  static void BuildPassTable(int16_t headAngle);
  static void ReversePassTables();
  static void BuildToolOutlines(int16_t headAngle);
  // The corrections against a target profile, chosen by row 30 (another component computes them).
  static void CorrectPasses(int16_t headAngle);
  static void BuildPassPositionTable(int16_t headAngle);
  static void BuildGenerationPolyline();
  static void WriteGenerationResults(int16_t toolColumn, int16_t resultColumn, int16_t coordColumn);

  // The pass options of the rows read, flags decided by their exact texts.
  static PassOptions Options(const GenerationInputs& inputs);
  static GearQuantities QuantitiesOf(const Gear& gear);
};

}  // namespace palvex::generation
