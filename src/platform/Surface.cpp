// The z-order of a surface's controls and the hit test.
#include "platform/Surface.h"

#include <algorithm>

namespace dv {

void Surface::add(Control& c) {
    c.zSlot = static_cast<int>(entries_.size());
    entries_.push_back({&c, ++front_});
    order_.push_back(&c);
}

// The slot the control keeps is a hint: a control copied or reset since, or
// added to another surface after this one, is looked for.
Surface::Entry* Surface::entry(Control& c) {
    if (c.zSlot >= 0 && c.zSlot < static_cast<int>(entries_.size()) && entries_[c.zSlot].c == &c)
        return &entries_[c.zSlot];
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&c](const Entry& e) { return e.c == &c; });
    if (it == entries_.end())
        return nullptr;
    c.zSlot = static_cast<int>(it - entries_.begin());
    return &*it;
}

void Surface::toFront(Control& c) {
    if (Entry* e = entry(c)) {
        e->stamp = ++front_;
        sorted_ = false;
    }
}

void Surface::toBack(Control& c) {
    if (Entry* e = entry(c)) {
        e->stamp = --back_;
        sorted_ = false;
    }
}

const std::vector<Control*>& Surface::zOrder() const {
    if (!sorted_) {
        std::vector<Entry> byStamp = entries_;
        std::sort(byStamp.begin(), byStamp.end(),
                  [](const Entry& a, const Entry& b) { return a.stamp < b.stamp; });
        for (std::size_t i = 0; i < byStamp.size(); ++i)
            order_[i] = byStamp[i].c;
        sorted_ = true;
    }
    return order_;
}

Control* Surface::hitTest(double x, double y) const {
    const std::vector<Control*>& order = zOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->Visible && (*it)->contains(x, y))
            return *it;
    }
    return nullptr;
}

int Surface::depth(const Control& c) const {
    const std::vector<Control*>& order = zOrder();
    auto it = std::find(order.begin(), order.end(), &c);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

}  // namespace dv
