#pragma once
// Planted: a sub-folder of the host that has no place in the order.
#include "runtime/value.h"
