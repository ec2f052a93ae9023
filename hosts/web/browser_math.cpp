// sin and cos in the page are the browser's Math.sin and Math.cos. The C library's bring
// their range reduction with its tables into the page, about 7 KB (5 KB gzipped); here
// they only turn drawing strings by an angle that is not a right angle ("TA"), which none
// of the game's own pictures do. (Browsers compute them as precisely as the C library,
// give or take the last bit.)
#include <emscripten.h>

namespace {

EM_JS(double, nalle_math_sin, (double x), { return Math.sin(x); });
EM_JS(double, nalle_math_cos, (double x), { return Math.cos(x); });

}  // namespace

extern "C" {

double sin(double x) { return nalle_math_sin(x); }
double cos(double x) { return nalle_math_cos(x); }

}
