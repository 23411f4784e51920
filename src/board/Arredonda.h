// Rounding a place in twips to the nearest whole twip without the library
// call: the board rounds at every placement, closing-up and slide.
#pragma once

#include <cmath>

namespace dv {

// Nearest whole number, ties to even, as std::nearbyint gives in the default
// rounding mode (a zero may lose its sign), for |x| below 2^51 only: there,
// adding and taking away 1.5 * 2^52 leaves it, since the doubles in between
// are whole numbers one apart.
inline double inteiroProximo(double x) {
    constexpr double kInteiros = 0x1.8p52;
    return (x + kInteiros) - kInteiros;
}

// The same for any x.
inline double arredonda(double x) {
    return std::fabs(x) < 0x1p51 ? inteiroProximo(x) : std::nearbyint(x);
}

}  // namespace dv
