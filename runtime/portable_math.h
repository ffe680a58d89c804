#pragma once

// The elementary functions of the host language's arithmetic, computed the same way in both
// word sizes and on every processor. The C library's own functions are not: the 64-bit one
// picks another code path on processors with fused multiply-add, and the 32-bit one computes
// some of them on the x87 unit, so their last bits differ between the two libraries. These
// evaluate in the x87 extended format with only its exactly rounded operations (+ - * / and
// the square root) and round once to double: the result is the correctly rounded value but
// for rare cases within one unit in the last place, and always the same bits.
namespace palvex::vb::portable {

double Sin(double x);
double Cos(double x);
double Tan(double x);
double Atan(double x);
double Atan2(double y, double x);  // not both 0
double Exp(double x);
double Log(double x);   // x > 0
double Pow(double a, double b);  // the caller has excluded the undefined cases

}  // namespace palvex::vb::portable
