// sin, cos and pow in the page are the browser's Math.sin, Math.cos and Math.pow. The C
// library's bring their tables into the page (range reduction for sin and cos, about 7 KB;
// pow's and exp2's logarithm and exponent tables, about 3 KB): here they only turn drawing
// strings by an angle that is not a right angle ("TA"), which none of the game's own
// pictures do, and give the notes of tunes their frequencies (pow(2, x), which the compiler
// turns into exp2(x)). Browsers compute them as precisely as the C library, give or take the
// last bit, far below anything heard.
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
double exp2(double x) { return nalle_math_pow(2, x); }

}
