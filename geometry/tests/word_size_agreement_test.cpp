// Both libraries must give the same doubles: each case is compared bit for bit with the value
// the 64-bit build computed, so the 32-bit build checks itself against the same table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "geometry/tests/word_size_cases.h"
#include "runtime/runtime_error.h"

namespace palvex {
namespace {

const std::map<std::string, uint64_t>& ExpectedBits() {
  static const std::map<std::string, uint64_t> bits = {
      {"TransversePressureAngle 30/0.000000", 0x3fd657184ae74481ULL},
      {"BaseDiameter 30/0.000000", 0x40519e864adc266fULL},
      {"BaseHelixAngleDeg 30/0.000000", 0x0000000000000000ULL},
      {"HelixLead 30/0.000000", 0x0000000000000000ULL},
      {"BaseSpaceAngleDeg 30/0.000000", 0x400c54aa8c0fe2f1ULL},
      {"ToothThicknessAtDiameter 30/0.000000", 0x400a765946908844ULL},
      {"OverBallDiameter 30/0.000000", 0x40546fce33757c13ULL},
      {"BallContactDiameter 30/0.000000", 0x4052f904a46fbf46ULL},
      {"SpanMeasurement 30/0.000000", 0x403b57e207e6099bULL},
      {"SpanToothCount 30/0.000000", 0x4011188d4230f3b9ULL},
      {"EquivalentNormalModule 30/0.000000", 0x4004bc99cc3ab575ULL},
      {"FlankPoints last x 30/0.000000", 0xc007c50a1a758d30ULL},
      {"GF OverBallDiameter 30/0.000000", 0x40546fce33757c13ULL},
      {"GF ProfileShiftFromOverBall 30/0.000000", 0x3fd542c9a4ba5eb2ULL},
      {"GF SpanToothCount 30/0.000000", 0x4011188d4230f3b9ULL},
      {"GF ToothThicknessAtDiameter 30/0.000000", 0x400a765946908844ULL},
      {"GF EquivalentGearForCutter xn 30/0.000000", 0x3fe1a4cb41f66004ULL},
      {"TransversePressureAngle 30/15.000000", 0x3fd71013f8a3f09dULL},
      {"BaseDiameter 30/15.000000", 0x40522a26ec482802ULL},
      {"BaseHelixAngleDeg 30/15.000000", 0x402c26f5faa6d4daULL},
      {"HelixLead 30/15.000000", 0x408c72e8be26b7f7ULL},
      {"BaseSpaceAngleDeg 30/15.000000", 0x400ae923d890088aULL},
      {"ToothThicknessAtDiameter 30/15.000000", 0x4011d5dddfe31fa1ULL},
      {"OverBallDiameter 30/15.000000", 0x40551a925607267aULL},
      {"BallContactDiameter 30/15.000000", 0x4053a4d88f49526bULL},
      {"SpanMeasurement 30/15.000000", 0x403b73d48b66d490ULL},
      {"SpanToothCount 30/15.000000", 0x40127177349dfd10ULL},
      {"EquivalentNormalModule 30/15.000000", 0x4004bc99cc3ab577ULL},
      {"FlankPoints last x 30/15.000000", 0xc008950f389e4988ULL},
      {"GF OverBallDiameter 30/15.000000", 0x40551a925607267aULL},
      {"GF ProfileShiftFromOverBall 30/15.000000", 0xbfd117839821ecf7ULL},
      {"GF SpanToothCount 30/15.000000", 0x40127177349dfd10ULL},
      {"GF ToothThicknessAtDiameter 30/15.000000", 0x4011d5dddfe31fa1ULL},
      {"GF EquivalentGearForCutter xn 30/15.000000", 0x3fe278a70b16e505ULL},
      {"TransversePressureAngle 30/-23.500000", 0x3fd82e376e4615fbULL},
      {"BaseDiameter 30/-23.500000", 0x405300f574e21741ULL},
      {"BaseHelixAngleDeg 30/-23.500000", 0xc036018098c3cd6eULL},
      {"HelixLead 30/-23.500000", 0xc082772c223e29f0ULL},
      {"BaseSpaceAngleDeg 30/-23.500000", 0x400883b486a65fbaULL},
      {"ToothThicknessAtDiameter 30/-23.500000", 0x40171a34380280b2ULL},
      {"OverBallDiameter 30/-23.500000", 0x4056255c924dc96fULL},
      {"BallContactDiameter 30/-23.500000", 0x4054b11d8aef7f42ULL},
      {"SpanMeasurement 30/-23.500000", 0x403ba2fd7ad223e3ULL},
      {"SpanToothCount 30/-23.500000", 0x4014b256cec511f3ULL},
      {"EquivalentNormalModule 30/-23.500000", 0x4004bc99cc3ab576ULL},
      {"FlankPoints last x 30/-23.500000", 0xc009710c9d5fd808ULL},
      {"GF OverBallDiameter 30/-23.500000", 0x4056255c924dc96fULL},
      {"GF ProfileShiftFromOverBall 30/-23.500000", 0xbfee421e6c9b9874ULL},
      {"GF SpanToothCount 30/-23.500000", 0x4014b256cec511f3ULL},
      {"GF ToothThicknessAtDiameter 30/-23.500000", 0x40171a34380280b2ULL},
      {"GF EquivalentGearForCutter xn 30/-23.500000", 0x3fe3e0e28f36e0f0ULL},
      {"TransversePressureAngle 31/0.000000", 0x3fd657184ae74481ULL},
      {"BaseDiameter 31/0.000000", 0x405234e01a27c151ULL},
      {"BaseHelixAngleDeg 31/0.000000", 0x0000000000000000ULL},
      {"HelixLead 31/0.000000", 0x0000000000000000ULL},
      {"BaseSpaceAngleDeg 31/0.000000", 0x400af9e0651bf6e1ULL},
      {"ToothThicknessAtDiameter 31/0.000000", 0x400a1e78206c0893ULL},
      {"OverBallDiameter 31/0.000000", 0x405509aee24b306bULL},
      {"BallContactDiameter 31/0.000000", 0x405399ce0976fcf3ULL},
      {"SpanMeasurement 31/0.000000", 0x403b60d8b2cdba7fULL},
      {"SpanToothCount 31/0.000000", 0x40118b3ed2dbbce0ULL},
      {"EquivalentNormalModule 31/0.000000", 0x4004bc99cc3ab575ULL},
      {"FlankPoints last x 31/0.000000", 0xc007c978d8ad69d0ULL},
      {"GF OverBallDiameter 31/0.000000", 0x405509aee24b306aULL},
      {"GF ProfileShiftFromOverBall 31/0.000000", 0x3fd6c31209ba3df6ULL},
      {"GF SpanToothCount 31/0.000000", 0x40118b3ed2dbbce0ULL},
      {"GF ToothThicknessAtDiameter 31/0.000000", 0x400a1e78206c0893ULL},
      {"GF EquivalentGearForCutter xn 31/0.000000", 0x3fe1e63ea2b7b610ULL},
      {"TransversePressureAngle 31/15.000000", 0x3fd71013f8a3f09dULL},
      {"BaseDiameter 31/15.000000", 0x4052c528386cb1e0ULL},
      {"BaseHelixAngleDeg 31/15.000000", 0x402c26f5faa6d4dcULL},
      {"HelixLead 31/15.000000", 0x408d65ac3bf4cf28ULL},
      {"BaseSpaceAngleDeg 31/15.000000", 0x40098e59b19c1c7aULL},
      {"ToothThicknessAtDiameter 31/15.000000", 0x4011d1377980b3e6ULL},
      {"OverBallDiameter 31/15.000000", 0x4055b9d7456d3e91ULL},
      {"BallContactDiameter 31/15.000000", 0x40544b3b8df9ed09ULL},
      {"SpanMeasurement 31/15.000000", 0x403b7db9b22825d1ULL},
      {"SpanToothCount 31/15.000000", 0x4012ef7d403e5d5aULL},
      {"EquivalentNormalModule 31/15.000000", 0x4004bc99cc3ab576ULL},
      {"FlankPoints last x 31/15.000000", 0xc0084b6a37afd110ULL},
      {"GF OverBallDiameter 31/15.000000", 0x4055b9d7456d3e91ULL},
      {"GF ProfileShiftFromOverBall 31/15.000000", 0xbfd0e5c317e97c5dULL},
      {"GF SpanToothCount 31/15.000000", 0x4012ef7d403e5d5aULL},
      {"GF ToothThicknessAtDiameter 31/15.000000", 0x4011d1377980b3e6ULL},
      {"GF EquivalentGearForCutter xn 31/15.000000", 0x3fe2c12a47e1d919ULL},
      {"TransversePressureAngle 31/-23.500000", 0x3fd82e376e4615fbULL},
      {"BaseDiameter 31/-23.500000", 0x4053a31fc5944b3aULL},
      {"BaseHelixAngleDeg 31/-23.500000", 0xc036018098c3cd6dULL},
      {"HelixLead 31/-23.500000", 0xc08314beabeae712ULL},
      {"BaseSpaceAngleDeg 31/-23.500000", 0x400728ea5fb273aaULL},
      {"ToothThicknessAtDiameter 31/-23.500000", 0x4017427fa15cdc76ULL},
      {"OverBallDiameter 31/-23.500000", 0x4056cd10b081292eULL},
      {"BallContactDiameter 31/-23.500000", 0x405560435ce74d82ULL},
      {"SpanMeasurement 31/-23.500000", 0x403bae750ff4e6b7ULL},
      {"SpanToothCount 31/-23.500000", 0x4015435d0faa2627ULL},
      {"EquivalentNormalModule 31/-23.500000", 0x4004bc99cc3ab576ULL},
      {"FlankPoints last x 31/-23.500000", 0xc0097001349b6fc8ULL},
      {"GF OverBallDiameter 31/-23.500000", 0x4056cd10b081292dULL},
      {"GF ProfileShiftFromOverBall 31/-23.500000", 0xbfeee99215397163ULL},
      {"GF SpanToothCount 31/-23.500000", 0x4015435d0faa2627ULL},
      {"GF ToothThicknessAtDiameter 31/-23.500000", 0x4017427fa15cdc76ULL},
      {"GF EquivalentGearForCutter xn 31/-23.500000", 0x3fe43567c7e0c3d0ULL},
      {"TransversePressureAngle 17/0.000000", 0x3fd657184ae74481ULL},
      {"BaseDiameter 17/0.000000", 0x4043f7ed880a91f5ULL},
      {"BaseHelixAngleDeg 17/0.000000", 0x0000000000000000ULL},
      {"HelixLead 17/0.000000", 0x0000000000000000ULL},
      {"BaseSpaceAngleDeg 17/0.000000", 0x401e38cf7d25f611ULL},
      {"ToothThicknessAtDiameter 17/0.000000", 0x400eecc8366b047aULL},
      {"OverBallDiameter 17/0.000000", 0x404874effae94965ULL},
      {"BallContactDiameter 17/0.000000", 0x404592cca84a4dfdULL},
      {"SpanMeasurement 17/0.000000", 0x403ae35b5a220e1aULL},
      {"SpanToothCount 17/0.000000", 0x40067b4a9eac46feULL},
      {"EquivalentNormalModule 17/0.000000", 0x4004bc99cc3ab575ULL},
      {"FlankPoints last x 17/0.000000", 0xc009fbb020ef72f0ULL},
      {"GF OverBallDiameter 17/0.000000", 0x404874effae94965ULL},
      {"GF ProfileShiftFromOverBall 17/0.000000", 0x3fdb999e706f3534ULL},
      {"GF SpanToothCount 17/0.000000", 0x40067b4a9eac46feULL},
      {"GF ToothThicknessAtDiameter 17/0.000000", 0x400eecc8366b047aULL},
      {"GF EquivalentGearForCutter xn 17/0.000000", 0x3fdca3deb04a02e6ULL},
      {"TransversePressureAngle 17/15.000000", 0x3fd71013f8a3f09dULL},
      {"BaseDiameter 17/15.000000", 0x4044962c1cda4f79ULL},
      {"BaseHelixAngleDeg 17/15.000000", 0x402c26f5faa6d4daULL},
      {"HelixLead 17/15.000000", 0x40801efb5aaf8a60ULL},
      {"BaseSpaceAngleDeg 17/15.000000", 0x401d830c236608dfULL},
      {"ToothThicknessAtDiameter 17/15.000000", 0x4012125112e2983bULL},
      {"OverBallDiameter 17/15.000000", 0x404937c9cd19189aULL},
      {"BallContactDiameter 17/15.000000", 0x4046592b6c17a9a3ULL},
      {"SpanMeasurement 17/15.000000", 0x403af3319395b450ULL},
      {"SpanToothCount 17/15.000000", 0x4008078a6def4882ULL},
      {"EquivalentNormalModule 17/15.000000", 0x4004bc99cc3ab577ULL},
      {"FlankPoints last x 17/15.000000", 0xc00a7cb35c9cea78ULL},
      {"GF OverBallDiameter 17/15.000000", 0x404937c9cd19189aULL},
      {"GF ProfileShiftFromOverBall 17/15.000000", 0x3fa0f95d26d80846ULL},
      {"GF SpanToothCount 17/15.000000", 0x4008078a6def4882ULL},
      {"GF ToothThicknessAtDiameter 17/15.000000", 0x4012125112e2983bULL},
      {"GF EquivalentGearForCutter xn 17/15.000000", 0x3fdd93f9e9910009ULL},
      {"TransversePressureAngle 17/-23.500000", 0x3fd82e376e4615fbULL},
      {"BaseDiameter 17/-23.500000", 0x4045899eb7aae727ULL},
      {"BaseHelixAngleDeg 17/-23.500000", 0xc036018098c3cd6eULL},
      {"HelixLead 17/-23.500000", 0xc074ed7648f11e76ULL},
      {"BaseSpaceAngleDeg 17/-23.500000", 0x401c50547a713475ULL},
      {"ToothThicknessAtDiameter 17/-23.500000", 0x40150e5fde6bd7c3ULL},
      {"OverBallDiameter 17/-23.500000", 0x404a67ee6453cf04ULL},
      {"BallContactDiameter 17/-23.500000", 0x40478e75a7d79a1fULL},
      {"SpanMeasurement 17/-23.500000", 0x403b0deae80e3f20ULL},
      {"SpanToothCount 17/-23.500000", 0x400a9cb7df5e2efeULL},
      {"EquivalentNormalModule 17/-23.500000", 0x4004bc99cc3ab576ULL},
      {"FlankPoints last x 17/-23.500000", 0xc00b6e73c93263c0ULL},
      {"GF OverBallDiameter 17/-23.500000", 0x404a67ee6453cf04ULL},
      {"GF ProfileShiftFromOverBall 17/-23.500000", 0xbfdd48894e7c0a91ULL},
      {"GF SpanToothCount 17/-23.500000", 0x400a9cb7df5e2efeULL},
      {"GF ToothThicknessAtDiameter 17/-23.500000", 0x40150e5fde6bd7c3ULL},
      {"GF EquivalentGearForCutter xn 17/-23.500000", 0x3fdf2c3d5d2cb725ULL},
      {"InverseInvolute 0.001000", 0x3f31bf3c96d62be1ULL},
      {"InverseInvolute 0.500000", 0x3f81df46a28d4171ULL},
      {"InverseInvolute 13.000000", 0x3fcd0ad2c7f38869ULL},
      {"InverseInvolute 20.000000", 0x3fd657184af0af14ULL},
      {"InverseInvolute 45.000000", 0x3fe921fb54448084ULL},
      {"InverseInvolute 70.000000", 0x3ff38c35418a5bf0ULL},
      {"InverseInvolute 89.000000", 0x3ff8da7e39bae2a8ULL},
      {"MaxTipRadius", 0x3ff6ed1b02958174ULL},
      {"ChamferDepthForWholeDepth", 0x4016b02933553f10ULL},
      {"MinProtuberanceDepth", 0x3fef901c37216a02ULL},
  };
  return bits;
}

TEST(WordSizeAgreement, EveryCaseHasTheSameBits) {
  auto cases = testing::WordSizeCases();
  EXPECT_EQ(cases.size(), ExpectedBits().size());
  for (const auto& c : cases) {
    auto it = ExpectedBits().find(c.name);
    ASSERT_NE(it, ExpectedBits().end()) << c.name;
    double v = c.compute();
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    EXPECT_EQ(b, it->second) << c.name << " = " << v;
  }
}

// Thousands of gears drawn from a fixed sequence, their results folded into one digest.
TEST(WordSizeAgreement, ManyGearsGiveTheSameDigest) {
  uint64_t state = 88172645463325252ull, digest = 1469598103934665603ull;
  auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  auto fold = [&](auto compute) {
    double v = 0;
    try {
      v = compute();
    } catch (const RuntimeError&) {
    }
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    digest = (digest ^ b) * 1099511628211ull;
  };
  namespace GF = GearFormulas;
  for (int i = 0; i < 5000; ++i) {
    double z = 10 + static_cast<int>(next() * 100), mn = 0.5 + next() * 5, an = 14 + next() * 16;
    double beta = next() * 40, xn = next() - 0.5;
    fold([&] { return GF::OverBallDiameter(z, mn, an, beta, mn * 1.7, xn); });
    fold([&] { return GF::SpanToothCount(z, an, beta, xn); });
    fold([&] { return GF::ToothThicknessAtDiameter(z, mn, an, beta, xn, z * mn * 1.05); });
    fold([&] { return testing::MakeGear(z, mn, an, beta, ThicknessInputKind::kNormalShift, xn).BallContactDiameter(mn * 1.7); });
  }
  EXPECT_EQ(digest, 0x494114c56af274d1ull) << std::hex << digest;
}

}  // namespace
}  // namespace palvex
