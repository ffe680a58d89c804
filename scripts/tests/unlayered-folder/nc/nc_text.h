#pragma once
// Allowed on its own: an include of a folder that is not ours passes.
#include <vector>
// Planted: the NC writers reach into a folder of sources that has no place in the order.
#include "solver/tooth_solver.h"
