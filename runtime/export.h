#pragma once

// Marks an entry point of the library: the only symbols the shared library exports.
#define PALVEX_EXPORT extern "C" __attribute__((visibility("default")))
