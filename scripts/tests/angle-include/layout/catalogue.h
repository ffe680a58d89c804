#pragma once
// Allowed: a header of another project, and the host interfaces below the catalogue.
#include <sqlite3.h>
#include <host/object_model.h>
// Planted: the catalogue reaches up into the NC writers, written with angle brackets.
#include <nc/nc_dialects.h>
