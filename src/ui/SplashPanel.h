// The start-up picture, 7230 x 4485 twips, shown in the table window before
// the table is drawn. It has no controls and stays where it opens.
#pragma once

#include "ui/Panel.h"

namespace dv {

class SplashPanel : public Panel {
  public:
    SplashPanel() : Panel(surface_) {
        surface_.Width = 7230;
        surface_.Height = 4485;
    }

    bool showing = true;

    bool shown() const override { return showing; }
    bool movable() const override { return false; }
    void paintBackground(QPainter& p, const QRectF& r, double) const override;
    void route(Control&, const MouseArgs&) override {}

  private:
    Surface surface_;
};

}  // namespace dv
