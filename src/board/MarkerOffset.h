// A placement target written as the layout tables write it: a sum of the end
// marker's Left, Top, Width and Height and a number of twips (M.L + M.W, M.T - 210).
#pragma once

#include "platform/Control.h"

namespace dv {

struct MarkerOffset {
    int left = 0, top = 0, width = 0, height = 0, twips = 0;

    double at(const Control& m) const {
        return left * m.Left + top * m.Top + width * m.Width + height * m.Height + twips;
    }
};

constexpr MarkerOffset operator+(MarkerOffset a, MarkerOffset b) {
    return {a.left + b.left, a.top + b.top, a.width + b.width, a.height + b.height,
            a.twips + b.twips};
}
constexpr MarkerOffset operator-(MarkerOffset a, MarkerOffset b) {
    return {a.left - b.left, a.top - b.top, a.width - b.width, a.height - b.height,
            a.twips - b.twips};
}
constexpr MarkerOffset operator+(MarkerOffset a, int twips) {
    return a + MarkerOffset{0, 0, 0, 0, twips};
}
constexpr MarkerOffset operator-(MarkerOffset a, int twips) {
    return a - MarkerOffset{0, 0, 0, 0, twips};
}

// The arm's end marker before the step.
inline constexpr struct {
    MarkerOffset L{1, 0, 0, 0, 0};
    MarkerOffset T{0, 1, 0, 0, 0};
    MarkerOffset W{0, 0, 1, 0, 0};
    MarkerOffset H{0, 0, 0, 1, 0};
} M;

}  // namespace dv
