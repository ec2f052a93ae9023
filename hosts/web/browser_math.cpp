// sin, cos and pow from the browser's Math rather than compiled from the C library.
#include <cmath>

#include <emscripten.h>

namespace {

EM_JS(double, nalle_math_sin, (double x), { return Math.sin(x); });
EM_JS(double, nalle_math_cos, (double x), { return Math.cos(x); });
EM_JS(double, nalle_math_pow, (double x, double y), { return Math.pow(x, y); });

}  // namespace

extern "C" {

double sin(double x) { return nalle_math_sin(x); }
double cos(double x) { return nalle_math_cos(x); }
double pow(double x, double y) { return nalle_math_pow(x, y); }

}
