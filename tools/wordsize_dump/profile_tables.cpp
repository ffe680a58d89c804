#include <string>

#include "geometry/presence_flag.h"
#include "profiles/tests/hob_fixture.h"
#include "profiles/tests/tool_fixture.h"
#include "runtime/c_locale_numbers.h"
#include "tools/wordsize_dump/dump_tables.h"

namespace palvex::wordsize {
namespace {

std::string Tag(double z, double beta, double x) {
  return " z" + c_locale::GeneralText(z) + " b" + c_locale::GeneralText(beta) + " x" + c_locale::GeneralText(x);
}

HobProfile ProtuberanceRack(double mn) {
  HobProfile h = palvex::testing::StandardRack(mn);
  h.SetProtuberance(PresenceFlag::kPresent);
  h.SetProtuberanceAmount(0.03 * mn);
  h.SetProtuberanceAngle(8);
  h.SetProtuberanceDepth(0.6 * mn);
  return h;
}

void DumpRack(DumpWriter& out, const std::string& key, HobProfile h) {
  out.Case(key + "/HalfPitch", [&] { return h.HalfPitch(); });
  out.Case(key + "/DatumDepth", [&] { return h.DatumDepth(); });
  out.Case(key + "/TipWidth", [&] { return h.TipWidth(); });
  out.Case(key + "/MaxTipRadius", [&] { return h.MaxTipRadius(); });
  out.Case(key + "/TipRadiusTangentDepth", [&] { return h.TipRadiusTangentDepth(); });
  out.Case(key + "/ProtuberanceRise", [&] { return h.ProtuberanceRise(); });
  out.Case(key + "/BottomLandWidth", [&] { return h.BottomLandWidth(); });
  out.Case(key + "/ToothOutline", [&] { return h.ToothOutline(5); });
}

}  // namespace

// Racks with and without tip chamfer and protuberance, and what they generate on gears of
// both hands.
void DumpHobProfiles(DumpWriter& out) {
  struct GearCase {
    double z, beta, x;
  };
  for (GearCase g : {GearCase{20, 0, 0}, GearCase{31, 12, 0.2}, GearCase{17, -23.5, -0.15}}) {
    const std::string key = "hob/chamfered" + Tag(g.z, g.beta, g.x);
    HobProfile h = palvex::testing::ChamferedRack();
    out.Case(key + "/GeneratedRootDiameter", [&] { return h.GeneratedRootDiameter(g.z, g.beta, g.x); });
    out.Case(key + "/FormDiameter", [&] { return h.FormDiameter(g.z, g.beta, g.x); });
    out.Case(key + "/CheckUndercut", [&] { return Value(h.CheckUndercut(g.z, g.beta, g.x)); });
    out.Case(key + "/ChamferStartDiameter", [&] { return h.ChamferStartDiameter(g.z, g.beta, g.x); });
    out.Case(key + "/ChamferDepthForDiameter",
             [&] { return h.ChamferDepthForDiameter(g.z, g.beta, g.x, h.ChamferStartDiameter(g.z, g.beta, g.x) + 0.3); });
    out.Case(key + "/TipChamferSize",
             [&] { return h.TipChamferSize(g.z, g.beta, g.x, h.GeneratedRootDiameter(g.z, g.beta, g.x) + 13); });
    out.Case(key + "/TransverseToothOutline", [&] { return h.TransverseToothOutline(5, g.beta, g.x); });
    out.Case(key + "/RackPositions", [&] { return h.RackPositions(5, g.z, g.beta, g.x, 1, 20); });
  }
  for (double mn : {0.5, 2.0, 10.0}) {
    out.Case("hob/protuberance mn" + c_locale::FixedText(mn, 6) + "/GeneratedTooth",
             [&] { return ProtuberanceRack(mn).GeneratedTooth(5, 27, 18, 0.25, 1, 20); });
  }
  DumpRack(out, "hob/standard mn2.5", palvex::testing::StandardRack(2.5));
  DumpRack(out, "hob/standard mn0.5", palvex::testing::StandardRack(0.5));
  DumpRack(out, "hob/chamfered mn3", palvex::testing::ChamferedRack());
  DumpRack(out, "hob/protuberance mn10", ProtuberanceRack(10));
}

// An end mill and a disk cutter of the same cutting profile.
void DumpToolShapes(DumpWriter& out) {
  for (const ToolShape& t : {palvex::testing::EndMill(), palvex::testing::DiskCutter()}) {
    const std::string key = "tool/" + t.ToolKind();
    out.Case(key + "/TipWidth", [&] { return t.TipWidth(); });
    out.Case(key + "/NoseTangentDepth", [&] { return t.NoseTangentDepth(); });
    out.Case(key + "/FullRoundTipWidth", [&] { return t.FullRoundTipWidth(); });
    out.Case(key + "/FlatTipWidth", [&] { return t.FlatTipWidth(); });
    out.Case(key + "/FlankRootHalfWidth", [&] { return t.FlankRootHalfWidth(); });
    out.Case(key + "/MaxNoseRadius", [&] { return t.MaxNoseRadius(); });
    out.Case(key + "/Outline", [&] {
      int16_t err = 0;
      PointArray points = t.Outline(30, err);
      out.Case(key + "/Outline error", [&] { return Value(err); });
      return points;
    });
    out.Case(key + "/OutlineRotated", [&] { return t.OutlineRotated(30, 90, 21); });
    out.Case(key + "/OutlineAboutNoseCentre", [&] { return t.OutlineAboutNoseCentre(30, 90, 7.5, 21); });
    out.Case(key + "/OutlineAboutNoseHeight", [&] { return t.OutlineAboutNoseHeight(30, 0, 0, 21); });
    out.Case(key + "/TiltedTipOffset", [&] { return t.TiltedTipOffset(7.5, 21); });
    out.Case(key + "/EdgePoints", [&] { return t.EdgePoints(); });
    out.Case(key + "/EdgePointsBySpacing", [&] { return t.EdgePointsBySpacing(0.7); });
  }
  out.Case("tool/disk/SectionCurve", [] { return palvex::testing::DiskCutter().SectionCurve(10, 20); });
}

}  // namespace palvex::wordsize
