// Painting in z-order and the mouse capture of the control under a press.
#include "ui/SurfaceView.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include "ui/Artwork.h"
#include "ui/ImageCache.h"

namespace dv {

namespace {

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
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// Controls drawn as push buttons, with their captions.
QString buttonCaption(const std::string& name) {
    static const std::pair<const char*, const char*> kButtons[] = {
        {"PicPassa", "Passar"}, {"PicOK", "OK"}, {"CmdSim", "Sim"}, {"CmdNao", "Não"}};
    for (auto [n, caption] : kButtons) {
        if (name == n)
            return QString::fromUtf8(caption);
    }
    return {};
}

}  // namespace

SurfaceView::SurfaceView(DesktopPlatform& plat, Surface& surface, QWidget* parent)
    : QWidget(parent), plat_(plat), surface_(surface) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPointF SurfaceView::toTwips(QPointF pixels) const {
    return (pixels - origin_) / scale_ * 15.0;
}

QRectF SurfaceView::toPixels(double left, double top, double width, double height) const {
    double k = scale_ / 15.0;
    return {origin_.x() + left * k, origin_.y() + top * k, width * k, height * k};
}

void SurfaceView::setPlacement(double scale, QPointF origin) {
    scale_ = scale;
    origin_ = origin;
}

bool SurfaceView::takesMouse(const Control&) const {
    return true;
}

void SurfaceView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackground(p);
    for (const Control* c : surface_.zOrder()) {
        if (c->Visible)
            paintControl(p, *c);
    }
}

void SurfaceView::paintControl(QPainter& p, const Control& c) {
    QRectF r = toPixels(c.Left, c.Top, c.Width, c.Height);
    if (c.Picture.kind != ImageKind::None) {
        drawCachedImage(p, r, c.Picture);
        return;
    }
    if (c.name == "PicPonto") {
        art::drawScoreBox(p, r);
        return;
    }
    if (QString caption = buttonCaption(c.name); !caption.isEmpty()) {
        art::drawButton(p, r, caption, scale_);
        return;
    }
    if (c.name.starts_with("Lbl") && !c.Caption.empty()) {
        p.setFont(art::labelFont(scale_));
        p.setPen(labelColour(c));
        p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromStdString(c.Caption));
    }
}

namespace {

void mix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

// A digest of everything the painting reads from the model.
std::size_t digest(const Surface& s) {
    std::size_t h = 0;
    for (const Control* c : s.zOrder()) {
        mix(h, c->Visible);
        if (!c->Visible)
            continue;
        for (double v : {c->Left, c->Top, c->Width, c->Height})
            mix(h, std::hash<double>{}(v));
        mix(h, static_cast<std::size_t>(c->Picture.kind) * 10007 + c->Picture.index * 101 +
                   c->Picture.seat);
        mix(h, std::hash<std::string>{}(c->Caption));
    }
    return h;
}

}  // namespace

void SurfaceView::updateIfChanged() {
    std::size_t now = digest(surface_);
    if (now != drawn_) {
        drawn_ = now;
        update();
    }
}

void SurfaceView::updateCursor() {
    QPointF t = toTwips(mapFromGlobal(QCursor::pos()).toPointF());
    const Control* c = captured_ ? captured_ : surface_.hitTest(t.x(), t.y());
    bool hand = c && c->Enabled && c->MousePointer == Cursor::Hand;
    Qt::CursorShape shape = hand ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

void SurfaceView::send(Control& c, MouseKind kind, int button, QMouseEvent* e) {
    if (plat_.closing())
        return;
    QPointF t = toTwips(e->position());
    MouseArgs m{kind, button, shiftCode(e->modifiers()), static_cast<float>(t.x() - c.Left),
                static_cast<float>(t.y() - c.Top)};
    plat_.dispatch([&] { route(c, m); });
}

void SurfaceView::mousePressEvent(QMouseEvent* e) {
    if (captured_)
        return;
    QPointF t = toTwips(e->position());
    Control* c = surface_.hitTest(t.x(), t.y());
    if (!c || !takesMouse(*c)) {
        pressOnBackground(e);
        return;
    }
    if (!c->Enabled)
        return;
    captured_ = c;
    capturedButton_ = buttonCode(e->button());
    send(*c, MouseKind::Down, capturedButton_, e);
}

void SurfaceView::mouseMoveEvent(QMouseEvent* e) {
    if (captured_) {
        send(*captured_, MouseKind::Move, capturedButton_, e);
        return;
    }
    updateCursor();
    QPointF t = toTwips(e->position());
    Control* c = surface_.hitTest(t.x(), t.y());
    if (c && c->Enabled && takesMouse(*c))
        send(*c, MouseKind::Move, 0, e);
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* e) {
    int button = buttonCode(e->button());
    if (!captured_ || button != capturedButton_)
        return;
    Control& c = *captured_;
    captured_ = nullptr;
    send(c, MouseKind::Up, button, e);
    QPointF t = toTwips(e->position());
    if (button == 1 && c.Visible && c.Enabled && c.contains(t.x(), t.y()))
        send(c, MouseKind::Click, button, e);
    updateCursor();
}

}  // namespace dv
