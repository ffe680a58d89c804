#pragma once
#include <string>

namespace palvex::headless {

// Appends `v` rounded to two decimals, exactly as std::to_chars writes it in fixed notation with
// precision 2 ("-0.00" for a small negative). A picture holds hundreds of thousands of these, and
// the general conversion costs several times the integer one used where the rounding is clear.
void AppendHundredths(std::string& out, double v);

}  // namespace palvex::headless
