// One libFuzzer program a reader: PALVEX_FUZZ_TARGET names its function.
#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  palvex::fuzz::PALVEX_FUZZ_TARGET(data, size);
  return 0;
}
