// Both libraries must give the same doubles: each case is compared bit for bit with what the
// 64-bit build computed, so the 32-bit build checks itself against the same table. A point
// list counts as one case through a digest of all its elements.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "profiles/tests/hob_fixture.h"
#include "profiles/tests/tool_fixture.h"

namespace palvex {
namespace {

uint64_t Bits(double v) {
  uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// FNV-1a over the bounds and every element's kind and bits.
uint64_t Digest(const PointArray& a) {
  uint64_t h = 14695981039346656037ULL;
  auto mix = [&h](uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xff;
      h *= 1099511628211ULL;
    }
  };
  for (int d = 1; d <= a.Rank(); ++d) {
    mix(static_cast<uint64_t>(a.LBound(d)));
    mix(static_cast<uint64_t>(a.UBound(d)));
  }
  for (const Value& v : a.Items()) {
    mix(static_cast<uint64_t>(v.Kind()));
    if (v.IsNumber()) mix(Bits(v.AsDouble()));
  }
  return h;
}

struct Case {
  std::string name;
  std::function<uint64_t()> compute;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  // Names are built by appending: GCC 12 misreports a literal + string as overlapping copies.
  auto named = [](const char* base, const std::string& tag) {
    std::string name = base;
    name += tag;
    return name;
  };
  auto number = [&](const char* base, const std::string& tag, std::function<double()> f) {
    cases.push_back({named(base, tag), [f] { return Bits(f()); }});
  };
  auto list = [&](const char* base, const std::string& tag, std::function<PointArray()> f) {
    cases.push_back({named(base, tag), [f] { return Digest(f()); }});
  };
  struct GearCase {
    double z, beta, x;
  };
  for (GearCase g : {GearCase{20, 0, 0}, GearCase{31, 12, 0.2}, GearCase{17, -23.5, -0.15}}) {
    std::string tag = " ";
    tag += std::to_string(g.z);
    tag += "/";
    tag += std::to_string(g.beta);
    tag += "/";
    tag += std::to_string(g.x);
    auto rack = [] { return testing::ChamferedRack(); };
    number("GeneratedRootDiameter", tag, [=] { return rack().GeneratedRootDiameter(g.z, g.beta, g.x); });
    number("FormDiameter", tag, [=] { return rack().FormDiameter(g.z, g.beta, g.x); });
    number("ChamferStartDiameter", tag, [=] { return rack().ChamferStartDiameter(g.z, g.beta, g.x); });
    number("ChamferDepthForDiameter", tag, [=] {
      const HobProfile h = rack();
      return h.ChamferDepthForDiameter(g.z, g.beta, g.x, h.ChamferStartDiameter(g.z, g.beta, g.x) + 0.3);
    });
    number("TipChamferSize", tag, [=] {
      const HobProfile h = rack();
      return h.TipChamferSize(g.z, g.beta, g.x, h.GeneratedRootDiameter(g.z, g.beta, g.x) + 13);
    });
    list("TransverseToothOutline", tag, [=] { return rack().TransverseToothOutline(5, g.beta, g.x); });
    list("RackPositions", tag, [=] { return rack().RackPositions(5, g.z, g.beta, g.x, 1, 20); });
  }
  for (double mn : {2.0, 10.0}) {
    list("GeneratedTooth ", std::to_string(mn), [=] {
      HobProfile h = testing::StandardRack(mn);
      h.SetProtuberance(PresenceFlag::kPresent);
      h.SetProtuberanceAmount(0.03 * mn);
      h.SetProtuberanceAngle(8);
      h.SetProtuberanceDepth(0.6 * mn);
      return h.GeneratedTooth(5, 27, 18, 0.25, 1, 20);
    });
  }
  number("MaxTipRadius", "", [] { return testing::StandardRack(2.5).MaxTipRadius(); });
  list("Outline disk", "", [] {
    int16_t err = 0;
    return testing::DiskCutter().Outline(30, err);
  });
  list("OutlineAboutNoseCentre", "", [] { return testing::EndMill().OutlineAboutNoseCentre(30, 90, 7.5, 21); });
  list("OutlineAboutNoseHeight", "", [] { return testing::EndMill().OutlineAboutNoseHeight(30, 0, 0, 21); });
  list("EdgePointsBySpacing", "", [] { return testing::EndMill().EdgePointsBySpacing(0.7); });
  list("SectionCurve", "", [] { return testing::DiskCutter().SectionCurve(10, 20); });
  number("TiltedTipOffset", "", [] { return testing::EndMill().TiltedTipOffset(7.5, 21).At(1).AsDouble(); });
  return cases;
}

const std::map<std::string, uint64_t>& ExpectedBits() {
  static const std::map<std::string, uint64_t> bits = {
      {"GeneratedRootDiameter 20.000000/0.000000/0.000000", 0x404a400000000000ULL},
      {"FormDiameter 20.000000/0.000000/0.000000", 0x404c3a85008f8b6bULL},
      {"ChamferStartDiameter 20.000000/0.000000/0.000000", 0x4050265573492490ULL},
      {"ChamferDepthForDiameter 20.000000/0.000000/0.000000", 0x4017af394d5de30dULL},
      {"TipChamferSize 20.000000/0.000000/0.000000", 0x4000d31ef649f00eULL},
      {"TransverseToothOutline 20.000000/0.000000/0.000000", 0x9af0318e59aa577ULL},
      {"RackPositions 20.000000/0.000000/0.000000", 0xd06f15481c8b9f16ULL},
      {"GeneratedRootDiameter 31.000000/12.000000/0.200000", 0x405631c56eb7346eULL},
      {"FormDiameter 31.000000/12.000000/0.200000", 0x4056cbb1dafbc9abULL},
      {"ChamferStartDiameter 31.000000/12.000000/0.200000", 0x405938f5d7935e54ULL},
      {"ChamferDepthForDiameter 31.000000/12.000000/0.200000", 0x4017b44329855e1bULL},
      {"TipChamferSize 31.000000/12.000000/0.200000", 0x400112c88c92745eULL},
      {"TransverseToothOutline 31.000000/12.000000/0.200000", 0x26861884a6a559bbULL},
      {"RackPositions 31.000000/12.000000/0.200000", 0x358bb996797d7cf1ULL},
      {"GeneratedRootDiameter 17.000000/-23.500000/-0.150000", 0x40479b3314387314ULL},
      {"FormDiameter 17.000000/-23.500000/-0.150000", 0x4049dc2b2036a0a3ULL},
      {"ChamferStartDiameter 17.000000/-23.500000/-0.150000", 0x404d8bee2cd0cab0ULL},
      {"ChamferDepthForDiameter 17.000000/-23.500000/-0.150000", 0x4017b5ef299d99c4ULL},
      {"TipChamferSize 17.000000/-23.500000/-0.150000", 0x40033d7af6c8f892ULL},
      {"TransverseToothOutline 17.000000/-23.500000/-0.150000", 0xa84c06f2c7b2e91bULL},
      {"RackPositions 17.000000/-23.500000/-0.150000", 0x8c1d201b6ee8aa00ULL},
      {"GeneratedTooth 2.000000", 0x1a618dcbafa856cdULL},
      {"GeneratedTooth 10.000000", 0xdf234475b7bc2fa5ULL},
      {"MaxTipRadius", 0x3ff2e05d5d60d774ULL},
      {"Outline disk", 0x15d658cfe6dccb26ULL},
      {"OutlineAboutNoseCentre", 0xf6d99f0e4982a2d6ULL},
      {"OutlineAboutNoseHeight", 0x666727426bc9bfb9ULL},
      {"EdgePointsBySpacing", 0xedb99d316169d6c7ULL},
      {"SectionCurve", 0x62809980064e6054ULL},
      {"TiltedTipOffset", 0x3ffa087ce8c79feeULL},
  };
  return bits;
}

TEST(ProfileWordSizeAgreement, EveryCaseHasTheSameBits) {
  const auto cases = Cases();
  EXPECT_EQ(cases.size(), ExpectedBits().size());
  for (const auto& c : cases) {
    const uint64_t b = c.compute();
    auto it = ExpectedBits().find(c.name);
    if (it == ExpectedBits().end()) {
      ADD_FAILURE() << "{\"" << c.name << "\", 0x" << std::hex << b << "ULL},";
      continue;
    }
    EXPECT_EQ(b, it->second) << c.name;
  }
}

}  // namespace
}  // namespace palvex
