#pragma once
// Tool sections the tool tests share.
#include "profiles/tool_shape.h"

namespace palvex::testing {

// An end mill: 10-degree taper, nose radius 1, virtual tip width 3, cutting length 20.
inline ToolShape EndMill() {
  ToolShape t;
  t.SetToolKind(ToolKindCode::kEndmil);
  t.SetTaperAngle(10);
  t.SetNoseRadius(1);
  t.SetTipWidth(3);
  t.SetBodyWidth(12);
  t.SetCutLength(20);
  t.SetShoulderDepth(22);
  t.SetShaftDepth(25);
  t.SetShankDepth(30);
  t.SetRightShoulderX(7);
  t.SetRightShankX(8);
  t.SetRightEndX(10);
  t.SetLeftShoulderX(-7);
  t.SetLeftShankX(-8);
  t.SetLeftEndX(-10);
  return t;
}

// A disk cutter of radius 50 with the same cutting profile.
inline ToolShape DiskCutter() {
  ToolShape t = EndMill();
  t.SetToolKind(ToolKindCode::kDisk);
  t.SetToolRadius(50);
  return t;
}

}  // namespace palvex::testing
