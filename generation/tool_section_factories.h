#pragma once
#include <cstdint>

// The three factories of a run's tool section. Each creates a new ToolShape and stores it as the
// run's section; the end-mill and disk-cutter factories check the shape and set the run's abort
// flag after their message.
namespace palvex::generation {

void BuildEndmilToolShape(double noseR, double topland, double taper, double cutLength, double shankDepth,
                          double shoulderAng, double shankDia, double drawnWidth);
void BuildDiskToolShape(double noseR, double topland, double taper, double cutLength, double shaftDia,
                        double cutDia, double shoulderAng, double shaftLength, double shankDia);
// Makes no checks.
void BuildDiskHobToolShape(double noseR, double topland, double taper, double cutLength, double shaftDia,
                           double cutDia);

}  // namespace palvex::generation
