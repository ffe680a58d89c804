// Not includes: a line in a block comment and a line in a raw string are text, and so is a
// directive spelled inside a literal.
/*
#include "driver/scenario_runner.h"
*/
const char* const kHowTo = R"text(
#include "driver/scenario_runner.h"
)text";
const char* const kOpening = "/*";
// Planted: after all of them, a real include that reaches into the driver.
#include "driver/scenario_runner.h"
