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
    void add(Control& c);
    void toFront(Control& c);
    void toBack(Control& c);
    // The topmost visible control containing (x, y), or nullptr.
    Control* hitTest(double x, double y) const;
    // Back to front.
    const std::vector<Control*>& zOrder() const;
    // Position in the z-order, 0 = back; -1 when not here.
    int depth(const Control& c) const;

  private:
    // Each control with the moment it was last brought to the front (or,
    // below zero, sent to the back): a move is one number, and the order is
    // sorted again only when someone reads it.
    struct Entry {
        Control* c;
        long long stamp;
    };
    Entry* entry(Control& c);

    std::vector<Entry> entries_;  // in the order added
    long long front_ = 0, back_ = 0;
    mutable std::vector<Control*> order_;
    mutable bool sorted_ = true;
};

}  // namespace dv
