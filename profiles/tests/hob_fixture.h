#pragma once
// Racks the hob tests share.
#include "geometry/presence_flag.h"
#include "profiles/hob_profile.h"
#include "runtime/program_constants.h"

namespace palvex::testing {

// The standard rack of module mn: s = pi mn / 2 at h = 1.25 mn, H = 2.25 mn, r = 0.375 mn,
// 20 degrees, neither chamfer nor protuberance.
inline HobProfile StandardRack(double mn = 3) {
  HobProfile hob;
  hob.SetNormalModule(mn);
  hob.SetPressureAngle(20);
  hob.SetToothThickness(kPi15 * mn / 2);
  hob.SetAddendum(1.25 * mn);
  hob.SetWholeDepth(2.25 * mn);
  hob.SetTipRadius(0.375 * mn);
  hob.SetTipChamfer(PresenceFlag::kAbsent);
  hob.SetProtuberance(PresenceFlag::kAbsent);
  return hob;
}

// The standard rack of module 3 with a 35-degree tip chamfer from depth 5.8.
inline HobProfile ChamferedRack() {
  HobProfile hob = StandardRack(3);
  hob.SetTipChamfer(PresenceFlag::kPresent);
  hob.SetChamferAngle(35);
  hob.SetChamferDepth(5.8);
  return hob;
}

}  // namespace palvex::testing
