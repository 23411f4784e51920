// The one top-level window: the splash, then the table drawn from the model,
// centred and scaled to fit while keeping its proportions, with the panels in
// front of it and every event on the table routed to the game's handlers.
// The frame drawn on the table works as a window's frame: minimise, a double
// click on the title strip between maximized and the design size, and in the
// design size a drag on the strip moves the window.
#pragma once

#include <optional>

#include "game/Frmmain.h"
#include "keyboard/Teclado.h"
#include "ui/SplashPanel.h"
#include "ui/SurfaceView.h"

namespace dv {

class TableWindow : public SurfaceView {
  public:
    TableWindow(Frmmain& f, DesktopPlatform& plat);

    // Shows the window frameless and filling the screen.
    void showOnScreen();
    // Switches between filling the screen and the table's design size.
    void toggleMaximized();
    // The splash goes and the table is drawn.
    void endSplash();
    // Brings the panels, the pointer and the keyboard's focus in line with
    // the model and repaints.
    void sync();
    // The keyboard whose focus and hint the window draws.
    void useKeyboard(Teclado& t);
    // The ring shows once a key is used and goes with the next mouse press,
    // so that a mouse player sees the table as before.
    void showFocusRing(bool on);
    Frmmain& model() const { return f_; }

  protected:
    void paintBackground(QPainter& p) override;
    bool tableDrawn() const override { return !splash_.showing; }
    void route(Control& c, const MouseArgs& m) override;
    QString buttonCaption(const Control& c) const override;
    TextLook textLook(const Control& c) const override;
    QColor labelColour(const Control& c) const override;
    void paintControl(QPainter& p, const Control& c, const QRectF& r, double s) const override;
    void pressOnBackground(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // Design pixels of the table frame (800 x 600) under a window pixel.
    QPointF designAt(QPointF pixels) const;
    bool onTitleStrip(QPointF pixels) const;
    // A digest of what the turn and the keyboard add to the picture.
    std::size_t keyboardDigest() const;

    Frmmain& f_;
    SplashPanel splash_;
    // Where a press on the title strip began, until the move starts.
    std::optional<QPointF> movePress_;
    Teclado* teclado_ = nullptr;
    bool ringShown_ = false;
    std::size_t keyboardDrawn_ = 0;
};

}  // namespace dv
