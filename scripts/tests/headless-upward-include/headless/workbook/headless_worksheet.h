#pragma once
// Allowed: the cells below the sheets, and the runtime.
#include "headless/cells/cell_store.h"
#include "runtime/value.h"
