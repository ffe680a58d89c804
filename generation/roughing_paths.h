#pragma once
#include <cstdint>

// The roughing run of one slot of the roughing sheet and its steps. The arguments are the
// slot's columns, the head angle (0 end mill, 90 disk cutter) and the bottom mode (0: passes
// from the slot's offset table; -1: a uniform tooth-bottom arrangement from B30..B32). A step
// that finds a faulty input shows its message and sets the run's abort flag; the driver then
// skips the rest, and always restores screen updating, events and the sheets' protection.
namespace palvex::roughing {

void RunRoughingCalculation(int16_t& toolColumn, int16_t& resultColumn, int16_t& coordColumn, int16_t& headAngle,
                            int16_t& bottomMode);

void ReadRoughingInputs(int16_t toolColumn, int16_t bottomMode);
void BuildEndmilToolShape(double noseRadius, double tipWidth, double taperAngle, double cutLength, double shankDepth,
                          double shoulderAngle, double shankDiameter, double upperWidth);
void BuildDiskToolShape(double noseRadius, double tipWidth, double taperAngle, double cutLength, double shaftDiameter,
                        double cutterDiameter, double shoulderAngle, double shaftLength, double shankDiameter);
void BuildDiskHobToolShape(double noseRadius, double tipWidth, double taperAngle, double cutLength,
                           double innerDiameter, double outerDiameter);

void UnprotectRoughingSheets();
void ProtectRoughingSheets();

// Reads B36 into the sweep option; anything but "あり" or "なし" is an input error.
void ReadSweepOption();

void ReadRoughingPassTable(int16_t toolColumn);
void BuildToothBottomPasses(int16_t toolColumn);
void ComputeRoughingPasses(int16_t headAngle);
void BuildRoughingToolOutlines(int16_t headAngle);
void SweepRoughingSection();
void BuildRoughingOutlinePath();

}  // namespace palvex::roughing
