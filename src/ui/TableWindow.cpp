// Table layout on screen, the routes from controls to handlers, and closing.
#include "ui/TableWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "game/HandStart.h"
#include "game/NewHand.h"
#include "game/Shell.h"
#include "players/Computer.h"
#include "players/Human.h"
#include "ui/Artwork.h"

namespace dv {

namespace {

constexpr double kTableWidth = 12000;
constexpr double kTableHeight = 9000;

// Clickable controls of the table without an index.
struct ClickRoute {
    const char* name;
    void (*click)(Frmmain&);
};
constexpr ClickRoute kClicks[] = {
    {"PicPassa", PicPassa_Click}, {"PicNovoJogo", PicNovoJogo_Click}, {"Image1", Image1_Click},
    {"Image4", Image4_Click},     {"PicOpt", PicOpt_Click},
};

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
    plat.onSync = [this] { sync(); };
}

void TableWindow::showOnScreen() {
    if (QScreen* s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    showMaximized();
}

void TableWindow::sync() {
    for (SyncedWindow* w : windows_)
        w->syncFromModel();
    updateIfChanged();
    updateCursor();
}

void TableWindow::resizeEvent(QResizeEvent*) {
    double s = std::min(width() / (kTableWidth / 15), height() / (kTableHeight / 15));
    QPointF origin((width() - kTableWidth / 15 * s) / 2, (height() - kTableHeight / 15 * s) / 2);
    setPlacement(s, origin);
    f_.Width = width() / s * 15;
    f_.Height = height() / s * 15;
    table_ = QPixmap();
}

void TableWindow::paintBackground(QPainter& p) {
    QRectF r = toPixels(0, 0, kTableWidth, kTableHeight);
    double dpr = devicePixelRatioF();
    QSize device(qRound(r.width() * dpr), qRound(r.height() * dpr));
    if (table_.size() != device) {
        table_ = QPixmap(device);
        table_.setDevicePixelRatio(dpr);
        table_.fill(art::kWindowBackground);
        QPainter q(&table_);
        art::drawTable(q, QRectF(QPointF(0, 0), r.size()), scale());
    }
    p.fillRect(rect(), art::kWindowBackground);
    p.drawPixmap(r.topLeft(), table_);
}

QColor TableWindow::labelColour(const Control& c) const {
    return &c == &f_.LblMessM ? QColor(255, 236, 120) : QColor(Qt::white);
}

void TableWindow::route(Control& c, const MouseArgs& m) {
    if (c.name == "Jog") {
        routeJog(f_, c.index, m);
        return;
    }
    for (Seat s : {Seat::Com1, Seat::Com2, Seat::Com3}) {
        if (c.name == seatId(s) && m.kind == MouseKind::Down)
            Com_MouseDown(f_, s, c.index, m.button, m.shift, m.x, m.y);
    }
    if (m.kind != MouseKind::Click)
        return;
    if (c.name == "PedrasEm") {
        PedrasEm_Click(f_, c.index);
        return;
    }
    for (const ClickRoute& r : kClicks) {
        if (c.name == r.name)
            r.click(f_);
    }
}

void TableWindow::closeEvent(QCloseEvent* e) {
    // The window stays until the event loop ends, so nothing running can
    // touch a destroyed one.
    e->ignore();
    plat_.dispatch([this] {
        f_.g.Fechando = true;
        f_.Unload();
    });
}

}  // namespace dv
