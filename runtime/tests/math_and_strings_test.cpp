#include <gtest/gtest.h>

#include <cmath>

#include "runtime/entry_table.h"
#include "runtime/reset_registry.h"
#include "runtime/runtime_error.h"
#include "runtime/vb_math.h"
#include "runtime/vb_strings.h"

namespace palvex {
namespace {

int ErrorNumberOf(double (*f)()) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

TEST(CheckedArithmetic, RaisesTheHostErrorNumbers) {
  EXPECT_EQ(ErrorNumberOf([] { return vb::Div(1, 0); }), 11);
  EXPECT_EQ(ErrorNumberOf([] { return vb::Div(0, 0); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { return vb::Sqr(-1e-300); }), 5);
  EXPECT_EQ(ErrorNumberOf([] { return vb::Mul(1e200, 1e200); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { return vb::Log(0); }), 5);
  EXPECT_EQ(ErrorNumberOf([] { return static_cast<double>(vb::CInt(40000.0)); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { return vb::Pow(-8, 1.0 / 3); }), 5);
  EXPECT_EQ(vb::Div(1, -0.5), -2);
  EXPECT_EQ(vb::Sqr(0), 0);
}

TEST(WholeParts, IntFloorsFixTruncatesRoundHalvesToEven) {
  EXPECT_EQ(vb::Int(-2.5), -3);
  EXPECT_EQ(vb::Fix(-2.5), -2);
  EXPECT_EQ(vb::Int(2.9), 2);
  EXPECT_EQ(vb::Round(2.5), 2);
  EXPECT_EQ(vb::Round(3.5), 4);
  EXPECT_EQ(vb::Round(-2.5), -2);
  EXPECT_EQ(vb::Round(1.23456, 3), 1.235);
}

TEST(Strings, CountUtf16Units) {
  const std::string kana = "ｴﾝﾄﾞﾐﾙ創成図";
  EXPECT_EQ(vb::Len(kana), 9);
  EXPECT_EQ(vb::Left(kana, 3), "ｴﾝﾄ");
  EXPECT_EQ(vb::Right(kana, 3), "創成図");
  EXPECT_EQ(vb::Mid(kana, 7), "創成図");
  EXPECT_EQ(vb::Mid(kana, 7, 1), "創");
  EXPECT_EQ(vb::Mid("", 2), "");
  EXPECT_EQ(vb::InStr(kana, "創"), 7);
  EXPECT_EQ(vb::InStr(2, "G01X1.0X", "X"), 4);
  EXPECT_EQ(vb::InStr("abc", "z"), 0);
  EXPECT_EQ(vb::Len("𝑥"), 2);
  EXPECT_THROW(vb::Mid("abc", 0), RuntimeError);
  EXPECT_EQ(vb::Replace("a,b,,c", ",", ";"), "a;b;;c");
  EXPECT_EQ(vb::Split("a,,b", ",").size(), 3u);
  EXPECT_TRUE(vb::Split("", ",").empty());
}

struct Held {
  double number = 0;
  std::string text;
  std::vector<double> list;
};

TEST(ResetRegistry, ClearsEveryModuleVariable) {
  Held& h = ModuleVariables<Held>();
  h = {3.5, "x", {1, 2}};
  ResetRegistry::ResetAll();
  EXPECT_EQ(h.number, 0);
  EXPECT_TRUE(h.text.empty());
  EXPECT_TRUE(h.list.empty());
}

TEST(EntryFrame, TrapsErrorsAndFatalStops) {
  Value r;
  RunFunctionFrame(&r, [] { return Value(vb::Div(1, 0)); });
  ASSERT_TRUE(r.IsError());
  EXPECT_EQ(r.AsErrorCode(), 2015);

  ModuleVariables<Held>().number = 9;
  RunFunctionFrame(&r, []() -> Value { EndProgram(); });
  EXPECT_EQ(r.AsErrorCode(), 2015);
  EXPECT_EQ(ModuleVariables<Held>().number, 0);

  bool ran = false;
  RunCommandFrame([&] {
    ran = true;
    throw std::bad_alloc();
  });
  EXPECT_TRUE(ran);

  Value text = Value::Error(2042);
  RunFunctionFrame(&r, [&] { return Value(TextArgument(&text)); });
  EXPECT_TRUE(r.IsError());
}

TEST(ValueArray, BoundsAndCopyOnWrite) {
  ValueArray a = ValueArray::TwoD(1, 2, 0, 1);
  a.At(2, 1) = Value(5.0);
  Value v(a);
  Value w = v;
  w.MutableArray().At(2, 1) = Value("x");
  EXPECT_EQ(v.AsArray().At(2, 1), Value(5.0));
  EXPECT_EQ(w.AsArray().At(2, 1), Value("x"));
  EXPECT_THROW(a.At(0, 0), RuntimeError);
  EXPECT_EQ(a.LBound(2), 0);
  EXPECT_EQ(a.Count(1), 2);
}

}  // namespace
}  // namespace palvex
