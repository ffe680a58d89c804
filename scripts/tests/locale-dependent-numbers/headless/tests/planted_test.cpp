// A test may read numbers as the C library does: it is no part of the library or the host.
#include <cstdlib>

double Read(const char* text) { return std::strtod(text, nullptr); }
