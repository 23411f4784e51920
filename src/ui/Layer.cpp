// Pictures, push buttons and labels: what most controls are.
#include "ui/Layer.h"

#include "ui/FitText.h"
#include "ui/ImageCache.h"
#include "ui/TableArt.h"
#include "ui/TextShaping.h"

namespace dv {

// The checks run in order: picture, then push button, then text. A control with a picture is never
// drawn as a button or a label, and an empty button caption means the control is not a button.
void Layer::paintControl(QPainter& p, const Control& c, const QRectF& r, double s) const {
    if (c.Picture.kind != ImageKind::None) {
        drawCachedImage(p, r, c.Picture);
        return;
    }
    if (QString caption = buttonCaption(c); !caption.isEmpty()) {
        art::drawButton(p, r, caption, s, c.Enabled);
        return;
    }
    TextLook look = textLook(c);
    if (look == TextLook::None || c.Caption.empty())
        return;
    QString text = QString::fromStdString(c.Caption);
    p.setPen(labelColour(c));
    // Captions may hold a name as the player typed it.
    QFont font = shapedAsNeeded(art::labelFont(s), text);
    if (look == TextLook::Wrapped) {
        p.setFont(font);
        p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        return;
    }
    // One-line labels first shrink toward the label floor and then end in an ellipsis.
    // TextDontClip lets a line taller than r show whole instead of being cut at the rectangle.
    FittedText fit = fitText(text, font, r.width(), art::labelFloorPixels(s));
    p.setFont(fit.font);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, fit.text);
}

}  // namespace dv
