#pragma once
// Planted: a folder of sources at the top of the tree, in no layer.
#include "runtime/value.h"
