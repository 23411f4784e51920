// The options panel: painting from the model, routes to the dialog's
// handlers, the name boxes and the check box kept in line with the model.
#include "ui/OpcoesPanel.h"

#include <QCheckBox>
#include <QLineEdit>

#include "ui/OptionsArt.h"
#include "ui/SurfaceView.h"
#include "ui/TableArt.h"
#include "ui/TextShaping.h"

namespace dv {

namespace {

// Control geometry is in twips, and s / 15 turns it into logical pixels at scale s. For example,
// at s = 2 a Left of 1500 twips lands 200 px right of r's left edge.
QRectF within(const QRectF& r, double s, const Control& c) {
    double k = s / 15;
    return {r.left() + c.Left * k, r.top() + c.Top * k, c.Width * k, c.Height * k};
}

}  // namespace

OpcoesPanel::OpcoesPanel(Frmmain& f, DesktopPlatform& plat, SurfaceView& view)
    : Panel(f.opcoes.surface), f_(f), plat_(plat) {
    for (int k = 0; k < 4; ++k) {
        auto* box = new QLineEdit(&view);
        box->hide();
        box->setMaxLength(kNomeDigitado);
        // textEdited fires only for the player's own edits, not for setText, so only typing writes
        // the name into the model, and it does so inside a dispatch. The box is the connection's
        // context, so the connection dies with the widget.
        QObject::connect(box, &QLineEdit::textEdited, box, [this, k](const QString& text) {
            plat_.dispatch([this, k, text] { f_.opcoes.cNome[k].Caption = text.toStdString(); });
        });
        // textChanged fires for typed text and for setText alike, so the font is reshaped for
        // whatever name arrives.
        QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
            box->setFont(shapedAsNeeded(box->font(), text));
        });
        nomes_[k] = box;
    }
    som_ = new QCheckBox(&view);
    som_->hide();
    // clicked fires only on a user toggle, not on setChecked from syncFromModel, so syncing never
    // writes back to the model.
    QObject::connect(som_, &QCheckBox::clicked, som_, [this](bool on) {
        plat_.dispatch([this, on] { f_.opcoes.ChSomValue = on ? 1 : 0; });
    });
    // The boxes are filled from the model at once, before the first layout shows them.
    syncFromModel();
}

void OpcoesPanel::layout(const SurfaceView& view, bool shown) {
    const Opcoes& o = f_.opcoes;
    double s = view.scale();
    QRectF r = view.toPixels(rect());
    // Fonts, margins and indicator size are rebuilt only when the scale changes; geometry and
    // visibility are updated on every call. For example, ChSom at 195 by 195 twips and s = 1 gives
    // 13 − 2 = 11 px, never less than 1.
    if (s != laidOutScale_) {
        laidOutScale_ = s;
        QFont small("DejaVu Sans");
        small.setPixelSize(std::max(1, qRound(10 * s)));
        for (QLineEdit* box : nomes_) {
            box->setFont(shapedAsNeeded(small, box->text()));
            box->setTextMargins(qRound(s), 0, qRound(s), 0);
        }
        int tick = std::max(1, qRound(std::min(o.ChSom.Width, o.ChSom.Height) / 15 * s) - 2);
        som_->setStyleSheet(
            QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(tick));
    }
    // Remembered so that paintBackground draws pictures of the boxes while the real widgets are
    // hidden.
    boxesShown_ = shown;
    for (int k = 0; k < 4; ++k) {
        nomes_[k]->setGeometry(within(r, s, o.cNome[k]).toAlignedRect());
        nomes_[k]->setVisible(shown);
    }
    som_->setGeometry(within(r, s, o.ChSom).toAlignedRect());
    som_->setVisible(shown);
}

void OpcoesPanel::syncFromModel() {
    const Opcoes& o = f_.opcoes;
    for (int k = 0; k < 4; ++k) {
        QString caption = QString::fromStdString(o.cNome[k].Caption);
        // An unchanged name is skipped, so a sync does not reset the text, cursor or selection of
        // a box being typed in.
        if (nomes_[k]->text() == caption)
            continue;
        // Typing is limited; a longer name read from the settings is shown whole.
        nomes_[k]->setMaxLength(std::max<int>(kNomeDigitado, caption.size()));
        nomes_[k]->setText(caption);
    }
    // setChecked emits no clicked signal, so this does not loop back into the model.
    som_->setChecked(o.ChSomValue == 1);
}

void OpcoesPanel::paintBackground(QPainter& p, const QRectF& r, double s) const {
    const Opcoes& o = f_.opcoes;
    auto px = [&](const Control& c) { return within(r, s, c); };
    // Painted in order, each over the last: background, the four back samples (designs 1 to 4),
    // speed track, buttons, label, arrow, then handle.
    art::drawOptionsBackground(p, r, s);
    for (int d = 1; d <= 4; ++d)
        art::drawBackSample(p, px(o.botaoDesign(d)), d);
    art::drawSpeedTrack(p, px(o.CmdBar));
    art::drawButton(p, px(o.CmdCancelar), QStringLiteral("Cancelar"), s);
    art::drawButton(p, px(o.CmdOk), QStringLiteral("OK"), s);
    QFont label = art::labelFont(s);
    // The label is 10 px at scale 1 and never smaller than 1 px.
    label.setPixelSize(std::max(1, qRound(10 * s)));
    p.setFont(label);
    p.setPen(Qt::white);
    p.drawText(px(o.Label1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
               QString::fromStdString(o.Label1.Caption));
    art::drawArrow(p, px(o.PicSeta));
    art::drawHandle(p, px(o.PicBar));
    if (!boxesShown_)
        paintBoxes(p, r, s);
}

void OpcoesPanel::paintBoxes(QPainter& p, const QRectF& r, double s) const {
    const Opcoes& o = f_.opcoes;
    p.save();
    p.setBrush(Qt::white);
    for (int k = 0; k < 4; ++k) {
        QRectF box = within(r, s, o.cNome[k]);
        p.setPen(QPen(Qt::darkGray, 1));
        p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(Qt::black);
        QString name = QString::fromStdString(o.cNome[k].Caption);
        p.setFont(shapedAsNeeded(nomes_[k]->font(), name));
        // The name is inset 2s from the left and s from the right, and uses the live box's font
        // shaped for this name.
        p.drawText(box.adjusted(2 * s, 0, -s, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    QRectF tick = within(r, s, o.ChSom);
    // The tick box is a square at the left of the check box's area, with its side equal to the
    // area's shorter dimension.
    tick.setWidth(std::min(tick.width(), tick.height()));
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawRect(tick.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(Qt::black);
    if (o.ChSomValue == 1)
        p.drawText(tick, Qt::AlignCenter, QStringLiteral("✓"));
    p.restore();
}

bool OpcoesPanel::takesMouse(const Control& c) const {
    const Opcoes& o = f_.opcoes;
    // Name boxes are recognised by their address lying within cNome. They, the label and the sound
    // check box let presses through, leaving the name boxes and check box to their real widgets.
    bool nameBox = &c >= &o.cNome.front() && &c <= &o.cNome.back();
    return &c != &o.Label1 && &c != &o.ChSom && !nameBox;
}

void OpcoesPanel::route(Control& c, const MouseArgs& m) {
    Opcoes& o = f_.opcoes;
    // A non-zero designDe means one of the back samples, and a click picks it. PicBar gets Down
    // and Move for dragging, CmdBar only Down, and OK and Cancelar only Click. No control is sent
    // Up.
    if (int design = o.designDe(c); design != 0) {
        if (m.kind == MouseKind::Click)
            Opcoes_BackClick(f_, design);
    } else if (&c == &o.PicBar) {
        if (m.kind == MouseKind::Down)
            PicBar_MouseDown(f_, m.button, m.shift, m.x, m.y);
        else if (m.kind == MouseKind::Move)
            PicBar_MouseMove(f_, m.button, m.shift, m.x, m.y);
    } else if (&c == &o.CmdBar) {
        if (m.kind == MouseKind::Down)
            CmdBar_MouseDown(f_, m.button, m.shift, m.x, m.y);
    } else if (m.kind == MouseKind::Click) {
        if (&c == &o.CmdOk)
            CmdOk_Click(f_);
        else if (&c == &o.CmdCancelar)
            CmdCancelar_Click(f_);
    }
}

}  // namespace dv
