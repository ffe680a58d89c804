#pragma once

// The two modeless forms that lay out roughing passes: the tooth-bottom arrangement of the
// B29 process (B30..B32 of the roughing sheet) and the automatic division of a slot's offset
// table (settings kept in AH3..AH9 of "DB連携保存").
namespace palvex::roughing {

void InitRootPassForm();
void StoreRootPassInputs();
void ApplyRootPass();

void InitPassDivisionForm();
void SavePassDivisionInputs();
void ComputePassDivision();

}  // namespace palvex::roughing
