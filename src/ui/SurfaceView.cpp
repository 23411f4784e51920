// Painting the scene in z-order, routing the mouse to the layer under it, the
// capture of a pressed control and the dragging of panels.
#include "ui/SurfaceView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/TableArt.h"

namespace dv {

namespace {

// Left, right and middle give 1, 2 and 4. Any other button gives 0.
int buttonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers m) {
    // These are bit flags: shift 1, control 2, alt 4. Control with shift gives 3.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

void mix(std::size_t& h, std::size_t v) {
    // Folds v into h. The result depends on the order of the calls.
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

std::size_t lookOf(const Control& c) {
    // The hash covers how a control looks: enabled state, picture and caption. Its geometry is
    // mixed in separately.
    std::size_t h = c.Enabled;
    mix(h,
        static_cast<std::size_t>(c.Picture.kind) * 10007 + c.Picture.index * 101 + c.Picture.seat);
    mix(h, std::hash<std::string>{}(c.Caption));
    return h;
}

// A digest of everything the painting reads from a surface.
void digest(std::size_t& h, const Surface& s) {
    for (const Control* c : s.zOrder()) {
        // Visibility and enabled state are mixed for every control. Geometry and look are mixed
        // only for visible ones.
        mix(h, c->Visible + 2 * c->Enabled);
        if (!c->Visible)
            continue;
        for (double v : {c->Left, c->Top, c->Width, c->Height})
            mix(h, std::hash<double>{}(v));
        mix(h, lookOf(*c));
    }
}

// Around a control, what its painting may reach beyond its box: a focus
// ring, the turn's glow; in design pixels.
constexpr double kBleed = 8;

}  // namespace

SurfaceView::SurfaceView(DesktopPlatform& plat, Surface& surface, QWidget* parent)
    : QWidget(parent), plat_(plat), surface_(surface) {
    // Mouse tracking delivers moves without a pressed button, which drive the cursor and Move
    // routing.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPointF SurfaceView::toTwips(QPointF pixels) const {
    // At scale 1 one pixel is 15 twips. With scale 2 and origin (10, 0), pixel x 40 becomes (40 −
    // 10) / 2 × 15 = 225 twips.
    return (pixels - origin_) / scale_ * 15.0;
}

QRectF SurfaceView::toPixels(double left, double top, double width, double height) const {
    double k = scale_ / 15.0;
    return {origin_.x() + left * k, origin_.y() + top * k, width * k, height * k};
}

QRectF SurfaceView::toPixels(const QRectF& t) const {
    return toPixels(t.left(), t.top(), t.width(), t.height());
}

QRectF SurfaceView::windowTwips() const {
    // The window's whole area in table twips, used to keep panels inside it.
    return {toTwips({0, 0}), toTwips(QPointF(width(), height()))};
}

std::optional<QRectF> SurfaceView::pixelsOf(const Control& c) const {
    auto holds = [&c](const Surface& s) {
        return std::find(s.zOrder().begin(), s.zOrder().end(), &c) != s.zOrder().end();
    };
    if (!c.Visible)
        return std::nullopt;
    // Visible panels are searched before the table, with panel controls offset by the panel's
    // position. A control on no shown surface has no pixels.
    for (const Panel* p : panels_) {
        if (p->visible && holds(p->surface()))
            return toPixels(p->pos.x() + c.Left, p->pos.y() + c.Top, c.Width, c.Height);
    }
    if (tableDrawn() && holds(surface_))
        return toPixels(c.Left, c.Top, c.Width, c.Height);
    return std::nullopt;
}

void SurfaceView::setPlacement(double scale, QPointF origin) {
    scale_ = scale;
    origin_ = origin;
    // After a rescale, every panel is clamped to the window again before its widgets are laid out.
    for (Panel* p : panels_)
        keepInside(*p);
    layoutPanels();
}

void SurfaceView::keepInside(Panel& p) {
    QRectF w = windowTwips();
    QRectF r = p.rect();
    // Clamps the panel into the window. In a window 1000 wide, a 300-wide panel at 800 moves to
    // 700. A panel wider than the window is pinned to the left edge, because max is applied last.
    double x = std::max(w.left(), std::min(r.left(), w.right() - r.width()));
    double y = std::max(w.top(), std::min(r.top(), w.bottom() - r.height()));
    p.pos = {x, y};
}

void SurfaceView::showOrHide(Panel& p) {
    bool shown = p.shown();
    if (shown && !p.visible) {
        if (!p.placed) {
            QSizeF table(surface_.Width, surface_.Height);
            QSizeF size = p.rect().size();
            // The first showing centres the panel on the table. A 4000-wide panel on a 9000-wide
            // table gets x = 2500.
            p.pos = {(table.width() - size.width()) / 2, (table.height() - size.height()) / 2};
            p.placed = true;
        }
        keepInside(p);
        // A panel that opens comes to the front.
        auto it = std::find(panels_.begin(), panels_.end(), &p);
        // Moving the panel to the end of panels_ brings it to the front: it is painted last and
        // found first by panelAt.
        std::rotate(it, it + 1, panels_.end());
    }
    p.visible = shown;
}

void SurfaceView::layoutPanels() {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        Panel& p = *panels_[i];
        // Real widgets lie above all painting: under a panel in front they hide.
        bool covered = std::any_of(panels_.begin() + i + 1, panels_.end(), [&](Panel* q) {
            return q->visible && q->rect().intersects(p.rect());
        });
        p.layout(*this, p.visible && !covered);
    }
}

void SurfaceView::syncScene() {
    bool changed = false;
    // The loop runs over a copy, because showOrHide rotates panels_.
    std::vector<Panel*> order = panels_;
    for (Panel* p : order) {
        bool was = p->visible;
        showOrHide(*p);
        p->syncFromModel();
        changed |= was != p->visible;
    }
    if (changed)
        layoutPanels();
    updateCursor();
    updateIfChanged();
}

std::size_t SurfaceView::panelsDigest() const {
    std::size_t h = tableDrawn();
    mix(h, std::hash<double>{}(scale_));
    mix(h, std::hash<double>{}(origin_.x()) ^ std::hash<double>{}(origin_.y()) * 3);
    for (const Panel* p : panels_) {
        // A hidden panel mixes 0, so the digest changes whenever the set or order of shown panels
        // changes.
        mix(h, reinterpret_cast<std::uintptr_t>(p) * p->visible);
        if (!p->visible)
            continue;
        mix(h, std::hash<double>{}(p->pos.x()) ^ std::hash<double>{}(p->pos.y()) * 3);
        // The digest covers each shown panel's position and its surface's controls.
        digest(h, p->surface());
    }
    return h;
}

void SurfaceView::paintedTable(std::vector<Painted>& now) const {
    now.clear();
    if (!tableDrawn())
        return;
    const std::vector<Control*>& order = surface_.zOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Control& c = *order[i];
        if (!c.Visible)
            continue;
        std::size_t look = lookOf(c);
        // Mixing in the z-index means a change in stacking counts as a change in look.
        mix(look, i);  // brought forward, it covers what it did not before
        now.push_back({&c, QRectF(c.Left, c.Top, c.Width, c.Height), look, !c.Caption.empty()});
    }
}

std::optional<QRect> SurfaceView::changedArea(const std::vector<Painted>& now) const {
    // One rectangle around it all: painting clipped to a region of several
    // rectangles makes Qt build a clip of every scanline, megabytes at 4K.
    QRect area;
    // The bleed is in design pixels. At scale 2 each box grows by 16 pixels on every side.
    const double bleed = kBleed * scale_;
    auto add = [&](const Painted& p) {
        area |= toPixels(p.twips).adjusted(-bleed, -bleed, bleed, bleed).toAlignedRect();
    };
    auto find = [](const std::vector<Painted>& in, const Control* c) {
        return std::find_if(in.begin(), in.end(), [c](const Painted& p) { return p.control == c; });
    };
    for (const Painted& p : now) {
        auto before = find(tableDrawn_, p.control);
        if (before != tableDrawn_.end() && before->twips == p.twips && before->look == p.look)
            continue;
        // Text may run past its box: a changed one repaints everything.
        if (p.text || (before != tableDrawn_.end() && before->text))
            return std::nullopt;
        add(p);
        if (before != tableDrawn_.end())
            add(*before);
    }
    // Controls painted before but now absent need their old box cleared.
    for (const Painted& p : tableDrawn_) {
        if (find(now, p.control) == now.end()) {
            if (p.text)
                return std::nullopt;
            add(p);
        }
    }
    return area;
}

void SurfaceView::updateIfChanged() {
    paintedTable(tableNow_);
    const std::size_t panels = panelsDigest();
    // Any change to the panels repaints the whole window. Otherwise only the table's changed area
    // is repainted.
    if (panels != panelsDrawn_) {
        update();
    } else if (std::optional<QRect> area = changedArea(tableNow_)) {
        if (!area->isEmpty())
            update(*area);
    } else {
        update();
    }
    panelsDrawn_ = panels;
    // The swap keeps this snapshot for the next comparison. The old buffer is reused and cleared
    // in paintedTable.
    std::swap(tableDrawn_, tableNow_);
}

void SurfaceView::paintLayer(QPainter& p, const Layer& layer, const Surface& s, QPointF offset,
                             const QRect& dirty) {
    const double bleed = kBleed * scale_;
    for (const Control* c : s.zOrder()) {
        if (!c->Visible)
            continue;
        // offset is a panel's position, or zero for the table.
        QRectF r = toPixels(offset.x() + c->Left, offset.y() + c->Top, c->Width, c->Height);
        // Text may run past its box, so it is always drawn (and clipped).
        if (!c->Caption.empty() || r.adjusted(-bleed, -bleed, bleed, bleed).intersects(dirty))
            layer.paintControl(p, *c, r, scale_);
    }
}

void SurfaceView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (tableDrawn()) {
        paintBackground(p);
        paintLayer(p, *this, surface_, {0, 0}, e->rect());
    } else {
        // Before the table is drawn, only the plain window background shows under the panels.
        p.fillRect(rect(), art::kWindowBackground);
    }
    for (const Panel* panel : panels_) {
        if (!panel->visible)
            continue;
        QRectF r = toPixels(panel->rect());
        p.save();
        // Clipping keeps a panel's painting inside its own rectangle.
        p.setClipRect(r);
        panel->paintBackground(p, r, scale_);
        paintLayer(p, *panel, panel->surface(), panel->pos, e->rect());
        p.restore();
    }
}

Panel* SurfaceView::panelAt(QPointF t) const {
    // The search runs front to back, so the topmost visible panel wins.
    for (auto it = panels_.rbegin(); it != panels_.rend(); ++it) {
        if ((*it)->visible && (*it)->rect().contains(t))
            return *it;
    }
    return nullptr;
}

SurfaceView::Hit SurfaceView::hitAt(QPointF t) const {
    if (Panel* p = panelAt(t)) {
        Control* c = p->surface().hitTest(t.x() - p->pos.x(), t.y() - p->pos.y());
        // For a panel, the panel is both layer and panel. A control counts only if takesMouse
        // allows it. The offset converts later pointer positions into panel twips.
        return {p, p, c && p->takesMouse(*c) ? c : nullptr, p->pos};
    }
    if (!tableDrawn())
        return {};
    // Hit holds a non-const layer pointer.
    auto* self = const_cast<SurfaceView*>(this);
    Control* c = surface_.hitTest(t.x(), t.y());
    // A table hit has no panel and a zero offset. With the table not yet drawn, the hit is empty.
    return {self, nullptr, c && takesMouse(*c) ? c : nullptr, {0, 0}};
}

bool SurfaceView::onTableBackground(QPointF pixels) const {
    QPointF t = toTwips(pixels);
    // True only where the table is drawn and no panel or control lies under the point.
    return tableDrawn() && !panelAt(t) && !surface_.hitTest(t.x(), t.y());
}

void SurfaceView::updateCursor() {
    // The pointer as last seen by a mouse event: the scene may have moved
    // under it since.
    QPointF t = toTwips(pointer_);
    // A captured control keeps its cursor while pressed, even when the pointer leaves it.
    const Control* c = captured_.control ? captured_.control : hitAt(t).control;
    bool hand = c && c->Enabled && c->MousePointer == Cursor::Hand;
    Qt::CursorShape shape = hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

void SurfaceView::send(Hit h, MouseKind kind, int button, QMouseEvent* e) {
    if (plat_.closing())
        return;
    // The coordinates are twips from the control's top-left, as floats, the form the handlers
    // take.
    QPointF t = toTwips(e->position()) - h.offset;
    MouseArgs m{kind, button, shiftCode(e->modifiers()),
                static_cast<float>(t.x() - h.control->Left),
                static_cast<float>(t.y() - h.control->Top)};
    Layer* layer = h.layer;
    Control* c = h.control;
    // The handler runs through plat_.dispatch, as model changes do.
    plat_.dispatch([&] { layer->route(*c, m); });
}

void SurfaceView::mousePressEvent(QMouseEvent* e) {
    pointer_ = e->position();
    // Only one press is handled at a time. Presses during a capture or a drag are ignored.
    if (captured_.control || dragged_)
        return;
    QPointF t = toTwips(e->position());
    Hit h = hitAt(t);
    if (!h.control) {
        // A left press on a movable panel's bare background starts a drag. dragOffset_ keeps the
        // grab point, so the panel does not jump.
        if (h.panel && h.panel->movable() && e->button() == Qt::LeftButton) {
            dragged_ = h.panel;
            dragOffset_ = t - h.panel->pos;
        } else if (h.layer == this) {
            pressOnBackground(e);
        }
        return;
    }
    // A disabled control swallows the press and takes no capture.
    if (!h.control->Enabled)
        return;
    captured_ = h;
    capturedButton_ = buttonCode(e->button());
    send(h, MouseKind::Down, capturedButton_, e);
}

void SurfaceView::mouseMoveEvent(QMouseEvent* e) {
    pointer_ = e->position();
    if (dragged_) {
        // The dragged panel follows the pointer, stays inside the window, re-lays its widgets and
        // repaints only if the digest changed.
        dragged_->pos = toTwips(e->position()) - dragOffset_;
        keepInside(*dragged_);
        layoutPanels();
        updateIfChanged();
        return;
    }
    if (captured_.control) {
        // While captured, the control gets every move with the pressed button, even off its box.
        send(captured_, MouseKind::Move, capturedButton_, e);
        return;
    }
    updateCursor();
    Hit h = hitAt(toTwips(e->position()));
    if (!h.control || !h.control->Enabled)
        return;
    // Without a capture, moves reach only enabled controls, with button 0.
    send(h, MouseKind::Move, 0, e);
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* e) {
    pointer_ = e->position();
    // Only a left release ends a drag.
    if (dragged_ && e->button() == Qt::LeftButton) {
        dragged_ = nullptr;
        return;
    }
    int button = buttonCode(e->button());
    // A release of any other button leaves the capture in place.
    if (!captured_.control || button != capturedButton_)
        return;
    Hit h = captured_;
    // The capture is cleared before Up is sent, so the cursor update afterwards looks at what is
    // under the pointer.
    captured_ = {};
    send(h, MouseKind::Up, button, e);
    Control& c = *h.control;
    QPointF t = toTwips(e->position()) - h.offset;
    // Click follows only a left release inside a control that is still visible and enabled.
    // Pressing and moving away cancels the click.
    if (button == 1 && c.Visible && c.Enabled && c.contains(t.x(), t.y()))
        send(h, MouseKind::Click, button, e);
    updateCursor();
}

}  // namespace dv
