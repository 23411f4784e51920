// The z-order of a surface's controls and the hit test.
#include "platform/Surface.h"

#include <algorithm>

namespace dv {

// Looked for from the front: what is brought forward was mostly brought
// forward a moment ago, so both the search and the shift stay short.
void Surface::toFront(Control& c) {
    auto it = std::find(order_.rbegin(), order_.rend(), &c);
    if (it == order_.rend())
        return;
    std::rotate(it.base() - 1, it.base(), order_.end());
}

void Surface::toBack(Control& c) {
    auto it = std::find(order_.begin(), order_.end(), &c);
    if (it == order_.end())
        return;
    std::rotate(order_.begin(), it, it + 1);
}

Control* Surface::hitTest(double x, double y) const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        if ((*it)->Visible && (*it)->contains(x, y))
            return *it;
    }
    return nullptr;
}

int Surface::depth(const Control& c) const {
    auto it = std::find(order_.begin(), order_.end(), &c);
    return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

}  // namespace dv
