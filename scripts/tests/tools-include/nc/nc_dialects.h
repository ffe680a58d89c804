#pragma once
// Planted: a library header that reaches into the tools.
#include "tools/wordsize_dump/dump_writer.h"
