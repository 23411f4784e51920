// 7230 x 4485 twips, centred on the screen; closing it ends the program.
#include "ui/SplashWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "ui/Artwork.h"
#include "ui/DesktopPlatform.h"

namespace dv {

SplashWindow::SplashWindow() {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Qt does not clear the window before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The size is the twips divided by 15, giving 482 x 299 pixels.
    setFixedSize(7230 / 15, 4485 / 15);
    // Centred on the primary screen. Without a screen the window stays where Qt puts it.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(width() / 2, height() / 2));
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    art::drawSplash(p, rect());
}

void SplashWindow::closeEvent(QCloseEvent*) {
    // Closing the window ends the event loop.
    endEventLoop();
}

}  // namespace dv
