// The host's way to a HobProfile: create, release, and one entry per public member.
#include "profiles/hob_profile.h"
#include "runtime/member_entry.h"

using palvex::Value;

PALVEX_MEMBER_LIFETIME(HobProfile)

#define HOB_INPUT(name, form) PALVEX_MEMBER_INPUT(HobProfile, name, form)
#define HOB_READ(name) PALVEX_MEMBER_READ(HobProfile, name)
#define HOB_METHOD0(name) PALVEX_MEMBER_METHOD0(HobProfile, name)
#define HOB_METHOD1(name, f1) PALVEX_MEMBER_METHOD1(HobProfile, name, f1)
#define HOB_METHOD3(name, f1, f2, f3) PALVEX_MEMBER_METHOD3(HobProfile, name, f1, f2, f3)
#define HOB_METHOD4(name, f1, f2, f3, f4) PALVEX_MEMBER_METHOD4(HobProfile, name, f1, f2, f3, f4)
#define HOB_METHOD6(name, f1, f2, f3, f4, f5, f6) PALVEX_MEMBER_METHOD6(HobProfile, name, f1, f2, f3, f4, f5, f6)

#include "profiles/hob_profile_members.def"

#undef HOB_INPUT
#undef HOB_READ
#undef HOB_METHOD0
#undef HOB_METHOD1
#undef HOB_METHOD3
#undef HOB_METHOD4
#undef HOB_METHOD6
