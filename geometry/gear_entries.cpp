// The host's way to a Gear: create, release, and one entry per public member of the table,
// each taking the instance first (the shared member-entry frame).
#include "geometry/gear.h"
#include "runtime/member_entry.h"

using palvex::Value;

PALVEX_MEMBER_LIFETIME(Gear)

#define GEAR_READ(name) PALVEX_MEMBER_READ(Gear, name)
#define GEAR_INPUT(name, form) PALVEX_MEMBER_INPUT(Gear, name, form)
#define GEAR_METHOD1(name, form) PALVEX_MEMBER_METHOD1(Gear, name, form)
#define GEAR_METHOD2(name, form1, form2) PALVEX_MEMBER_METHOD2(Gear, name, form1, form2)

#include "geometry/gear_members.def"

#undef GEAR_READ
#undef GEAR_INPUT
#undef GEAR_METHOD1
#undef GEAR_METHOD2
