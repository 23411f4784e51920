// Waits, event rounds, timers and the dispatch of Qt events into the game.
#include "ui/DesktopPlatform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "ui/HelpOpener.h"

namespace dv {

DesktopPlatform::DesktopPlatform() {
    clock_.start();
}

void DesktopPlatform::Sleep(int ms) {
    throwIfClosing();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    throwIfClosing();
}

void DesktopPlatform::DoEvents() {
    throwIfClosing();
    sync();
    QCoreApplication::processEvents();
    throwIfClosing();
}

void DesktopPlatform::refresh() {
    sync();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            w->repaint();
    }
}

bool DesktopPlatform::openDocument(const std::string& path) {
    return openHelp(QString::fromStdString(path));
}

void DesktopPlatform::timerChanged(Timer& t) {
    auto& q = timers_[&t];
    if (!q) {
        q = std::make_unique<QTimer>();
        Timer* timer = &t;
        QObject::connect(q.get(), &QTimer::timeout,
                         [this, timer] { dispatch([timer] { timer->tick(); }); });
    }
    q->setInterval(t.interval());
    if (t.enabled() && !closing())
        q->start();
    else
        q->stop();
}

void DesktopPlatform::timerRemoved(Timer& t) {
    timers_.erase(&t);
}

void DesktopPlatform::dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const ProgramClosing&) {
        // The running chain has unwound; the quit below ends the program.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dorvanto: %s\n", e.what());
        QCoreApplication::exit(1);
        return;
    }
    if (closing())
        endEventLoop();
    else
        sync();
}

void DesktopPlatform::onCloseRequested() {
    for (auto& [timer, q] : timers_)
        q->stop();
    endEventLoop();
}

void endEventLoop() {
    // Not quit(): that asks every window to close first, and the game's
    // windows refuse so that only the game hides them.
    QCoreApplication::exit(0);
}

void DesktopPlatform::sync() {
    if (onSync)
        onSync();
}

}  // namespace dv
