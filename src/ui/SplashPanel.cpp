/*
 * Paints the splash panel by drawing the start-up picture into its whole rectangle; the scale is
 * ignored.
 */
#include "ui/SplashPanel.h"

#include "ui/TableArt.h"

namespace dv {

void SplashPanel::paintBackground(QPainter& p, const QRectF& r, double) const {
    art::drawSplash(p, r);
}

}  // namespace dv
