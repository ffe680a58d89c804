#pragma once
// A table of cases that both word sizes must compute to the same bits.
#include <functional>
#include <string>
#include <vector>

#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "geometry/tests/gear_fixture.h"

namespace palvex::testing {

struct WordSizeCase {
  std::string name;
  std::function<double()> compute;
};

inline std::vector<WordSizeCase> WordSizeCases() {
  namespace GF = GearFormulas;
  namespace Kind = ThicknessInputKind;
  std::vector<WordSizeCase> cases;
  for (double z : {30.0, 31.0, 17.0}) {
    for (double beta : {0.0, 15.0, -23.5}) {
      std::string tag = std::to_string(int(z)) + "/" + std::to_string(beta);
      auto gear = [=] { return MakeGear(z, 2.5, 20, beta, Kind::kNormalShift, 0.27); };
      cases.push_back({"TransversePressureAngle " + tag, [=] { return gear().TransversePressureAngle(); }});
      cases.push_back({"BaseDiameter " + tag, [=] { return gear().BaseDiameter(); }});
      cases.push_back({"BaseHelixAngleDeg " + tag, [=] { return gear().BaseHelixAngleDeg(); }});
      cases.push_back({"HelixLead " + tag, [=] { return gear().HelixLead(); }});
      cases.push_back({"BaseSpaceAngleDeg " + tag, [=] { return gear().BaseSpaceAngleDeg(); }});
      cases.push_back({"ToothThicknessAtDiameter " + tag, [=] { return gear().ToothThicknessAtDiameter(z * 2.6); }});
      cases.push_back({"OverBallDiameter " + tag, [=] { return gear().OverBallDiameter(4.2); }});
      cases.push_back({"BallContactDiameter " + tag, [=] { return gear().BallContactDiameter(4.2); }});
      cases.push_back({"SpanMeasurement " + tag, [=] { return gear().SpanMeasurement(4); }});
      cases.push_back({"SpanToothCount " + tag, [=] { return gear().SpanToothCount(); }});
      cases.push_back({"EquivalentNormalModule " + tag, [=] { return gear().EquivalentNormalModule(25); }});
      cases.push_back({"FlankPoints last x " + tag, [=] {
                         Gear g = gear();
                         PointArray p = g.FlankPoints(g.PitchDiameter() + 5, g.BaseSpaceAngleDeg());
                         return p.At(p.UBound(1), 1).AsDouble();
                       }});
      cases.push_back({"GF OverBallDiameter " + tag, [=] { return GF::OverBallDiameter(z, 2.5, 20, beta, 4.2, 0.27); }});
      cases.push_back({"GF ProfileShiftFromOverBall " + tag,
                       [=] { return GF::ProfileShiftFromOverBall(z, 2.5, 20, beta, z * 2.5 + 7, 4.2); }});
      cases.push_back({"GF SpanToothCount " + tag, [=] { return GF::SpanToothCount(z, 20, beta, 0.27); }});
      cases.push_back({"GF ToothThicknessAtDiameter " + tag,
                       [=] { return GF::ToothThicknessAtDiameter(z, 2.5, 20, beta, 0.27, z * 2.6); }});
      cases.push_back({"GF EquivalentGearForCutter xn " + tag,
                       [=] { return GF::EquivalentGearForCutter(2.5, 20, beta, 17.5, "xn", 0.27, z).AsDouble(); }});
    }
  }
  for (double deg : {0.001, 0.5, 13.0, 20.0, 45.0, 70.0, 89.0})
    cases.push_back({"InverseInvolute " + std::to_string(deg), [=] {
                       return GF::InverseInvolute(GF::Involute(deg * 3.14159265358979 / 180));
                     }});
  cases.push_back({"MaxTipRadius", [] { return GF::MaxTipRadius("あり", Value(2.3), 3.3, 17.5, 0.12).AsDouble(); }});
  cases.push_back({"ChamferDepthForWholeDepth", [] { return GF::ChamferDepthForWholeDepth(2, 20, 2.5, 3.2, 6.4, 28); }});
  cases.push_back({"MinProtuberanceDepth", [] { return GF::MinProtuberanceDepth(20, 0.45, 0.11, 9); }});
  return cases;
}

}  // namespace palvex::testing
