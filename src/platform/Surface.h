// A container of controls (a window or the table picture): owns the z-order
// and answers which control lies under a point.
#pragma once

#include <vector>

#include "platform/Control.h"

namespace dv {

class Surface {
  public:
    double Width = 0;
    double Height = 0;

    // Controls are added back to front; the surface does not own them.
    void add(Control& c) { order_.push_back(&c); }
    void toFront(Control& c);
    void toBack(Control& c);
    // The topmost visible control containing (x, y), or nullptr.
    Control* hitTest(double x, double y) const;
    // Back to front.
    const std::vector<Control*>& zOrder() const { return order_; }
    // Position in the z-order, 0 = back; -1 when not here.
    int depth(const Control& c) const;

  private:
    std::vector<Control*> order_;
};

}  // namespace dv
