// Table layout on screen, the routes from controls to handlers, the frame's
// window buttons and closing.
#include "ui/TableWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <array>

#include "game/HandStart.h"
#include "game/NewHand.h"
#include "game/Shell.h"
#include "keyboard/Vez.h"
#include "players/Computer.h"
#include "players/Human.h"
#include "ui/ArtKit.h"
#include "ui/FocusArt.h"
#include "ui/TableArt.h"

namespace dv {

namespace {

// Places the table's 12000 x 9000 twips in the window at the largest scale that fits, centred, and
// paints the wooden frame and its surrounding background. Mouse input from the table's controls
// reaches the game's handlers by testing each control's address against the form's members and
// rows. The frame is drawn by the window itself, so this code also handles minimising, maximising
// by double-clicking the title strip, and moving the window by dragging that strip. sync(),
// installed as the platform's onSync, updates the keyboard focus, then the scene, then repaints
// when the turn, the focus or the hint marks have changed.
constexpr double kTableWidth = 12000;
constexpr double kTableHeight = 9000;

// Clickable controls of the table without an index.
struct ClickRoute {
    // A pointer to member lets one table pair each control with its handler, matched by the
    // control's address.
    Control Frmmain::*control;
    void (*click)(Frmmain&);
};
constexpr ClickRoute kClicks[] = {
    {&Frmmain::PicPassa, PicPassa_Click}, {&Frmmain::PicNovoJogo, PicNovoJogo_Click},
    {&Frmmain::Image1, Image1_Click},     {&Frmmain::Image4, Image4_Click},
    {&Frmmain::PicOpt, PicOpt_Click},
};

// The slot of c in a row of controls, or -1 when c is not one of them.
template <std::size_t N>
int slotIn(const std::array<Control, N>& row, const Control& c) {
    // The address range test works because std::array stores its elements contiguously: a control
    // two elements past row.data() gives slot 2, and a control outside the row gives -1.
    return &c >= row.data() && &c < row.data() + N ? static_cast<int>(&c - row.data()) : -1;
}

void routeJog(Frmmain& f, int i, const MouseArgs& m) {
    switch (m.kind) {
        case MouseKind::Down:
            Jog_MouseDown(f, i, m.button, m.shift, m.x, m.y);
            break;
        case MouseKind::Move:
            Jog_MouseMove(f, i, m.button, m.shift, m.x, m.y);
            break;
        case MouseKind::Up:
            Jog_MouseUp(f, i, m.button, m.shift, m.x, m.y);
            break;
        // The player's own tiles take only presses, moves and releases; their clicks go nowhere.
        case MouseKind::Click:
            break;
    }
}

}  // namespace

TableWindow::TableWindow(Frmmain& f, DesktopPlatform& plat)
    : SurfaceView(plat, f.PicCenter), f_(f) {
    setWindowTitle(QStringLiteral("Dorvanto"));
    setWindowFlag(Qt::FramelessWindowHint);
    resize(800, 600);
    // The window keeps the keyboard itself until the player clicks or tabs
    // into a name box: a focused box would blink its text cursor unasked.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    addPanel(splash_);
    // Every sync the platform asks for comes back to sync() on this window.
    plat.onSync = [this] { sync(); };
}

void TableWindow::showOnScreen() {
    syncScene();
    if (QScreen* s = screen())
        setGeometry(s->availableGeometry());
    showMaximized();
}

void TableWindow::toggleMaximized() {
    if (isMaximized()) {
        showNormal();
        // Restoring gives the design size at scale 1, which is 800 x 600.
        resize(qRound(kTableWidth / 15), qRound(kTableHeight / 15));
    } else {
        showOnScreen();
    }
}

void TableWindow::useKeyboard(Teclado& t) {
    teclado_ = &t;
    sync();
}

void TableWindow::showFocusRing(bool on) {
    if (on == ringShown_)
        return;
    ringShown_ = on;
    update();
}

std::size_t TableWindow::keyboardDigest() const {
    std::optional<Seat> vez = SeatDaVez(f_);
    // The seat is stored plus one, so "no turn" (0) differs from the first seat.
    std::size_t h = vez ? seatIndex(*vez) + 1 : 0;
    if (!teclado_)
        return h;
    // The focused control enters the digest by its address, so moving focus to any other control
    // changes the digest.
    h = h * 31 + reinterpret_cast<std::uintptr_t>(teclado_->foco().atual());
    // Each of hint slots 1 to 7 enters as one base-3 digit, so marking or clearing any slot
    // changes the digest.
    for (int i = 1; i <= 7; ++i)
        h = h * 3 + teclado_->dica().marcada(i);
    return h;
}

void TableWindow::sync() {
    // Focus is updated first, so the scene and the digest both see the current focus.
    if (teclado_)
        teclado_->foco().sincroniza();
    syncScene();
    if (std::size_t h = keyboardDigest(); h != keyboardDrawn_) {
        keyboardDrawn_ = h;
        update();
    }
}

void TableWindow::paintEvent(QPaintEvent* e) {
    SurfaceView::paintEvent(e);
    if (!teclado_ || !ringShown_)
        return;
    const Control* c = teclado_->foco().atual();
    // The ring is painted after the surface so it lies on top, and nothing is drawn while the
    // focused control is not shown.
    if (std::optional<QRectF> r = c ? pixelsOf(*c) : std::nullopt) {
        QPainter p(this);
        art::drawFocusRing(p, *r, scale());
    }
}

void TableWindow::endSplash() {
    splash_.showing = false;
    syncScene();
}

void TableWindow::resizeEvent(QResizeEvent*) {
    // For a 1600 x 1000 window, s = min(1600/800, 1000/600) = 1.667, so the table is 1333 x 1000
    // pixels at origin (133, 0).
    double s = std::min(width() / (kTableWidth / 15), height() / (kTableHeight / 15));
    QPointF origin((width() - kTableWidth / 15 * s) / 2, (height() - kTableHeight / 15 * s) / 2);
    setPlacement(s, origin);
    // The model gets the whole window in twips: in the same example, 1600 / 1.667 * 15 = 14400.
    f_.Width = width() / s * 15;
    f_.Height = height() / s * 15;
}

void TableWindow::paintBackground(QPainter& p) {
    // Drawn straight into the backing store: a copy of the screen-sized
    // artwork would cost more memory than the drawing costs time. The
    // window's own background only shows around the table and under the
    // table's partly covered edge pixels.
    const QRectF table = toPixels(0, 0, kTableWidth, kTableHeight);
    // The inner rectangle snaps inward to device pixels, so the four strips reach under the
    // table's partly covered edge and leave no gap.
    const QRectF inside = art::devicePixelsWithin(table, art::devicePixelRatio(p));
    const QRectF all = rect();
    for (const QRectF& r :
         {QRectF(all.topLeft(), QPointF(all.right(), inside.top())),
          QRectF(QPointF(all.left(), inside.bottom()), all.bottomRight()),
          QRectF(all.left(), inside.top(), inside.left(), inside.height()),
          QRectF(QPointF(inside.right(), inside.top()), QPointF(all.right(), inside.bottom()))}) {
        if (!r.isEmpty())
            p.fillRect(r, art::kWindowBackground);
    }
    art::drawTable(p, table, scale());
}

QString TableWindow::buttonCaption(const Control& c) const {
    return &c == &f_.PicPassa ? QStringLiteral("Passar") : QString();
}

TextLook TableWindow::textLook(const Control& c) const {
    for (Seat s : {Seat::Jog, Seat::Com1, Seat::Com2, Seat::Com3}) {
        if (&c == &f_.nomeLabel(s))
            return TextLook::OneLine;
        if (&c == &f_.pontosLabel(s))
            return TextLook::Wrapped;
    }
    return &c == &f_.LblMessM ? TextLook::Wrapped : TextLook::None;
}

QColor TableWindow::labelColour(const Control& c) const {
    return &c == &f_.LblMessM ? QColor(255, 236, 120) : QColor(Qt::white);
}

void TableWindow::paintControl(QPainter& p, const Control& c, const QRectF& r, double s) const {
    // PicPonto is contiguous, so a control's offset within it indexes kSeats.
    if (&c >= &f_.PicPonto.front() && &c <= &f_.PicPonto.back()) {
        art::drawScoreBox(p, r);
        if (SeatDaVez(f_) == kSeats[&c - &f_.PicPonto.front()])
            art::drawTurnBorder(p, r, s);
    } else if (&c == &f_.PicNovoJogo && !c.Enabled)
        art::drawDisabledTab(p, r, s);
    else
        Layer::paintControl(p, c, r, s);
    // The hint mark is painted over whatever was drawn for any of the player's tiles.
    if (int i = slotIn(f_.Jog, c); teclado_ && i >= 0 && teclado_->dica().marcada(i))
        art::drawHintMark(p, r, s);
}

void TableWindow::route(Control& c, const MouseArgs& m) {
    if (int i = slotIn(f_.Jog, c); i >= 0) {
        routeJog(f_, i, m);
        return;
    }
    for (Seat s : {Seat::Com1, Seat::Com2, Seat::Com3}) {
        // The computer rows respond only to presses, and none of them returns early here.
        if (int i = slotIn(f_.row(s), c); i >= 0 && m.kind == MouseKind::Down)
            Com_MouseDown(f_, s, i, m.button, m.shift, m.x, m.y);
    }
    // Every route below this point fires only on a click.
    if (m.kind != MouseKind::Click)
        return;
    if (int i = slotIn(f_.PedrasEm, c); i >= 0) {
        PedrasEm_Click(f_, i);
        return;
    }
    for (const ClickRoute& r : kClicks) {
        if (&c == &(f_.*r.control))
            r.click(f_);
    }
}

QPointF TableWindow::designAt(QPointF pixels) const {
    // Twips divided by 15 give design pixels of the 800 x 600 table.
    return toTwips(pixels) / 15.0;
}

bool TableWindow::onTitleStrip(QPointF pixels) const {
    QPointF d = designAt(pixels);
    return d.x() >= 0 && d.x() < kTableWidth / 15 && d.y() >= 0 && d.y() < art::kTitleStripHeight;
}

void TableWindow::pressOnBackground(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    // The minimise button is checked first, so pressing it never starts a window move.
    if (art::kMinimiseButton.contains(designAt(e->position()))) {
        showMinimized();
        return;
    }
    if (onTitleStrip(e->position()) && !isMaximized())
        movePress_ = e->position();
}

void TableWindow::mouseMoveEvent(QMouseEvent* e) {
    if (movePress_ && (e->buttons() & Qt::LeftButton)) {
        QPointF moved = e->position() - *movePress_;
        // A move shorter than the platform's drag distance stays a plain press, and the system
        // move starts only once it is exceeded.
        if (moved.manhattanLength() >= QApplication::startDragDistance()) {
            movePress_.reset();
            if (windowHandle())
                windowHandle()->startSystemMove();
        }
        // While a title-strip press is pending, moves are kept from the surface's controls.
        return;
    }
    SurfaceView::mouseMoveEvent(e);
}

void TableWindow::mouseReleaseEvent(QMouseEvent* e) {
    movePress_.reset();
    SurfaceView::mouseReleaseEvent(e);
}

void TableWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    // Maximise toggles only on the bare title strip, away from any control, panel or the minimise
    // button.
    if (e->button() == Qt::LeftButton && onTableBackground(e->position()) &&
        onTitleStrip(e->position()) && !art::kMinimiseButton.contains(designAt(e->position()))) {
        toggleMaximized();
        return;
    }
    // Elsewhere a double click is a second press, as it always was.
    mousePressEvent(e);
}

void TableWindow::closeEvent(QCloseEvent* e) {
    // The window stays until the event loop ends, so nothing running can
    // touch a destroyed one.
    e->ignore();
    // The unload runs later through dispatch rather than inside the close event, and Fechando is
    // set before Unload.
    plat_.dispatch([this] {
        f_.g.Fechando = true;
        f_.Unload();
    });
}

}  // namespace dv
