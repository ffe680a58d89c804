#pragma once
// Allowed: the catalogue reads the host interfaces below it.
#include "host/object_model.h"
