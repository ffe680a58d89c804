#include <string>

#include "geometry/gear.h"
#include "geometry/gear_formulas.h"
#include "geometry/tests/gear_fixture.h"
#include "runtime/c_locale_numbers.h"
#include "runtime/program_constants.h"
#include "tools/wordsize_dump/dump_tables.h"

namespace palvex::wordsize {
namespace {

namespace GF = GearFormulas;
namespace Kind = ThicknessInputKind;
using palvex::testing::MakeGear;

std::string Number(double v) { return c_locale::GeneralText(v); }

// The arguments a gear's measurements are taken with.
struct Probe {
  double thicknessDiameter;
  double ball;
  int16_t spanTeeth;
  double flankDiameter;
};

void DumpGear(DumpWriter& out, const std::string& key, const Gear& g, const Probe& p) {
  out.Case(key + "/NormalProfileShift", [&] { return g.NormalProfileShift(); });
  out.Case(key + "/TransverseProfileShift", [&] { return g.TransverseProfileShift(); });
  out.Case(key + "/TransversePressureAngle", [&] { return g.TransversePressureAngle(); });
  out.Case(key + "/TransverseModule", [&] { return g.TransverseModule(); });
  out.Case(key + "/PitchDiameter", [&] { return g.PitchDiameter(); });
  out.Case(key + "/BaseDiameter", [&] { return g.BaseDiameter(); });
  out.Case(key + "/BaseHelixAngleDeg", [&] { return g.BaseHelixAngleDeg(); });
  out.Case(key + "/HelixLead", [&] { return g.HelixLead(); });
  out.Case(key + "/BaseSpaceAngleDeg", [&] { return g.BaseSpaceAngleDeg(); });
  out.Case(key + "/ToothThicknessAtDiameter", [&] { return g.ToothThicknessAtDiameter(p.thicknessDiameter); });
  out.Case(key + "/BaseSpaceAngleAlongHelix", [&] { return g.BaseSpaceAngleAlongHelix(10); });
  out.Case(key + "/OverBallDiameter", [&] { return g.OverBallDiameter(p.ball); });
  out.Case(key + "/DiametralOverBall", [&] { return g.DiametralOverBall(p.ball); });
  out.Case(key + "/BallContactDiameter", [&] { return g.BallContactDiameter(p.ball); });
  out.Case(key + "/SpanMeasurement", [&] { return g.SpanMeasurement(p.spanTeeth); });
  out.Case(key + "/SpanToothCount", [&] { return g.SpanToothCount(); });
  out.Case(key + "/EquivalentHelixAngle", [&] { return g.EquivalentHelixAngle(25); });
  out.Case(key + "/EquivalentNormalModule", [&] { return g.EquivalentNormalModule(25); });
  out.Case(key + "/FlankPoints", [&] { return g.FlankPoints(p.flankDiameter, g.BaseSpaceAngleDeg()); });
  out.Case(key + "/CirclePoints", [&] { return g.CirclePoints(g.PitchDiameter()); });
  out.Case(key + "/PitchWedgePoints", [&] { return g.PitchWedgePoints(g.PitchDiameter()); });
  out.Case(key + "/BallCirclePoints", [&] { return g.BallCirclePoints(p.ball); });
  out.Case(key + "/BallCirclePointsHelical", [&] { return g.BallCirclePointsHelical(p.ball); });
}

}  // namespace

// Spur and helical gears of both hands, small and large modules, every thickness kind.
void DumpGears(DumpWriter& out) {
  for (double z : {30.0, 31.0, 17.0}) {
    for (double beta : {0.0, 15.0, -23.5}) {
      const std::string key = "gear/z" + Number(z) + " mn2.5 b" + Number(beta) + " xn0.27";
      const Gear g = MakeGear(z, 2.5, 20, beta, Kind::kNormalShift, 0.27);
      DumpGear(out, key, g, Probe{z * 2.6, 4.2, 4, g.PitchDiameter() + 5});
    }
  }
  struct Base {
    double z, mn, an, beta, xn;
  };
  const Base bases[] = {{24, 1, 20, 0, 0.1}, {41, 0.5, 20, 20, -0.12}, {13, 12, 25, -30, 0.35}, {57, 6, 17.5, 8.5, 0}};
  for (const Base& b : bases) {
    // The other kinds' inputs are what the normal-shift gear measures, so each kind names the
    // same tooth a different way.
    const Gear shifted = MakeGear(b.z, b.mn, b.an, b.beta, Kind::kNormalShift, b.xn);
    const double ball = 1.7 * b.mn;
    const int16_t k = static_cast<int16_t>(shifted.SpanToothCount() + 0.5);
    const Probe probe{shifted.PitchDiameter() * 1.04, ball, k, shifted.PitchDiameter() + 2 * b.mn};
    struct Thickness {
      const char* kind;
      double value, parameter;
    };
    const Thickness kinds[] = {{Kind::kNormalShift, b.xn, 0},
                               {Kind::kTransverseShift, b.xn, 0},
                               {Kind::kOverBall, shifted.OverBallDiameter(ball), ball},
                               {Kind::kSpan, shifted.SpanMeasurement(k), static_cast<double>(k)},
                               {Kind::kPitchArcThickness, kPi15 * b.mn / 2 + b.xn * b.mn, 0}};
    for (const Thickness& t : kinds) {
      const std::string key = "gear/z" + Number(b.z) + " mn" + Number(b.mn) + " an" + Number(b.an) + " b" +
                              Number(b.beta) + " " + t.kind + " " + Number(t.value);
      DumpGear(out, key, MakeGear(b.z, b.mn, b.an, b.beta, t.kind, t.value, t.parameter), probe);
    }
  }
  // Thousands of gears drawn from the fixed sequence.
  Sequence seq;
  for (int i = 0; i < 5000; ++i) {
    const double z = 10 + static_cast<int>(seq.Next() * 100), mn = 0.5 + seq.Next() * 5, an = 14 + seq.Next() * 16;
    const double beta = seq.Next() * 40, xn = seq.Next() - 0.5;
    const std::string key = "sampled gear " + std::to_string(i);
    out.Case(key + "/GF OverBallDiameter", [&] { return GF::OverBallDiameter(z, mn, an, beta, mn * 1.7, xn); });
    out.Case(key + "/GF SpanToothCount", [&] { return GF::SpanToothCount(z, an, beta, xn); });
    out.Case(key + "/GF ToothThicknessAtDiameter",
             [&] { return GF::ToothThicknessAtDiameter(z, mn, an, beta, xn, z * mn * 1.05); });
    out.Case(key + "/BallContactDiameter",
             [&] { return MakeGear(z, mn, an, beta, Kind::kNormalShift, xn).BallContactDiameter(mn * 1.7); });
  }
}

// The sheet formulas on the same gears, and the hob-side formulas.
void DumpGearFormulas(DumpWriter& out) {
  for (double z : {30.0, 31.0, 17.0}) {
    for (double beta : {0.0, 15.0, -23.5}) {
      const std::string key = "formula/z" + Number(z) + " mn2.5 b" + Number(beta);
      out.Case(key + "/OverBallDiameter", [&] { return GF::OverBallDiameter(z, 2.5, 20, beta, 4.2, 0.27); });
      out.Case(key + "/ProfileShiftFromOverBall",
               [&] { return GF::ProfileShiftFromOverBall(z, 2.5, 20, beta, z * 2.5 + 7, 4.2); });
      out.Case(key + "/SpanToothCount", [&] { return GF::SpanToothCount(z, 20, beta, 0.27); });
      out.Case(key + "/SpanMeasurement", [&] { return GF::SpanMeasurement(z, 2.5, 20, beta, 4, 0.27); });
      out.Case(key + "/ProfileShiftFromSpan", [&] { return GF::ProfileShiftFromSpan(z, 2.5, 20, beta, 27.5, 4); });
      out.Case(key + "/ToothThicknessAtDiameter",
               [&] { return GF::ToothThicknessAtDiameter(z, 2.5, 20, beta, 0.27, z * 2.6); });
      out.Case(key + "/NormalToothThickness", [&] { return GF::NormalToothThickness(z, 2.5, 20, beta, 0.27); });
      out.Case(key + "/EquivalentGearForCutter xn",
               [&] { return GF::EquivalentGearForCutter(2.5, 20, beta, 17.5, "xn", 0.27, z); });
    }
  }
  for (double deg : {0.001, 0.5, 13.0, 20.0, 45.0, 70.0, 89.0})
    out.Case("formula/InverseInvolute " + Number(deg),
             [&] { return GF::InverseInvolute(GF::Involute(deg * 3.14159265358979 / 180)); });
  out.Case("formula/MaxTipRadius", [] { return GF::MaxTipRadius("あり", Value(2.3), 3.3, 17.5, 0.12); });
  out.Case("formula/ChamferDepthForWholeDepth", [] { return GF::ChamferDepthForWholeDepth(2, 20, 2.5, 3.2, 6.4, 28); });
  out.Case("formula/MinProtuberanceDepth", [] { return GF::MinProtuberanceDepth(20, 0.45, 0.11, 9); });
  out.Case("formula/TipRadiusTangentDepth", [] { return GF::TipRadiusTangentDepth(20, 0.45); });
}

}  // namespace palvex::wordsize
