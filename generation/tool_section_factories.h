#pragma once
#include <cstdint>
#include <memory>

namespace palvex {
class ToolShape;
}

// The three factories of a run's tool section. Each creates a new ToolShape and stores it as the
// run's section; the end-mill and disk-cutter factories check the shape and set the run's abort
// flag after their message.
namespace palvex::generation {

void BuildEndmilToolShape(double noseR, double topland, double taper, double cutLength, double shankDepth,
                          double shoulderAng, double shankDia, double drawnWidth);
// The same for a run that keeps its own section and abort flag (the tip chamfer).
void BuildEndmilToolShape(double noseR, double topland, double taper, double cutLength, double shankDepth,
                          double shoulderAng, double shankDia, double drawnWidth,
                          std::shared_ptr<ToolShape>& section, int16_t& abortFlag);
void BuildDiskToolShape(double noseR, double topland, double taper, double cutLength, double shaftDia,
                        double cutDia, double shoulderAng, double shaftLength, double shankDia);
// Makes no checks.
void BuildDiskHobToolShape(double noseR, double topland, double taper, double cutLength, double shaftDia,
                           double cutDia);

}  // namespace palvex::generation
