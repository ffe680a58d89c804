// Allowed: the library, the headless host and the tests' fixtures.
#include "nc/nc_dialects.h"
#include "headless/test_host.h"
#include "geometry/tests/gear_fixture.h"
// Planted: the word-size dump reaches into the driver.
#include "driver/scenario_runner.h"
