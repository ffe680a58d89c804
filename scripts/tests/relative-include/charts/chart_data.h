#pragma once
// Allowed: the language runtime below the charts, reached from here.
#include "../runtime/value.h"
