// The options window: painting from the model, routes to the dialog's
// handlers, the name boxes and the check box kept in line with the model.
#include "ui/OpcoesWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "ui/Artwork.h"
#include "ui/OptionsArt.h"

namespace dv {

namespace {

// toAlignedRect rounds outward to whole pixels, so a child widget covers at least the control's
// scaled box.
QRect pixelRect(const QRectF& r) {
    return r.toAlignedRect();
}

}  // namespace

OpcoesWindow::OpcoesWindow(Frmmain& f, DesktopPlatform& plat, QWidget* owner)
    : DraggableView(plat, f.opcoes.surface, owner), f_(f) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Opções"));
    // The window size is the model surface's twips divided by 15 (one pixel per 15 twips), which
    // matches the scale 1 set just below. For example, a surface 3000 twips wide gives a window
    // 200 pixels wide.
    setFixedSize(qRound(f.opcoes.surface.Width / 15), qRound(f.opcoes.surface.Height / 15));
    // Scale 1 with the origin at the window's corner makes toPixels map the model's twips straight
    // onto this window.
    setPlacement(1, {0, 0});
    // The children must exist before syncChildren, which dereferences nomes_ and som_.
    buildChildren();
    syncChildren();
}

void OpcoesWindow::buildChildren() {
    Opcoes& o = f_.opcoes;
    QFont small("DejaVu Sans");
    small.setPixelSize(10);
    for (int k = 0; k < 4; ++k) {
        auto* box = new QLineEdit(this);
        const Control& c = o.cNome[k];
        box->setGeometry(pixelRect(toPixels(c.Left, c.Top, c.Width, c.Height)));
        box->setFont(small);
        box->setTextMargins(1, 0, 1, 0);
        // Typing is capped at kNomeDigitado characters. syncChildren may raise the cap for a
        // longer stored name.
        box->setMaxLength(kNomeDigitado);
        // textEdited fires only for the user's edits, not for setText. Filling a box from the
        // model therefore does not write back into the model.
        connect(box, &QLineEdit::textEdited, this, [this, k](const QString& text) {
            // The model is changed inside plat_.dispatch, as the mouse routes are. The box index
            // and the text are captured by value.
            plat_.dispatch([this, k, text] { f_.opcoes.cNome[k].Caption = text.toStdString(); });
        });
        nomes_[k] = box;
    }
    som_ = new QCheckBox(this);
    som_->setGeometry(
        pixelRect(toPixels(o.ChSom.Left, o.ChSom.Top, o.ChSom.Width, o.ChSom.Height)));
    connect(som_, &QCheckBox::clicked, this,
            [this](bool on) { plat_.dispatch([this, on] { f_.opcoes.ChSomValue = on ? 1 : 0; }); });
}

void OpcoesWindow::syncChildren() {
    Opcoes& o = f_.opcoes;
    for (int k = 0; k < 4; ++k) {
        QString caption = QString::fromStdString(o.cNome[k].Caption);
        // Unchanged boxes are skipped, so a box being typed in keeps its cursor and selection,
        // which setText would reset.
        if (nomes_[k]->text() == caption)
            continue;
        // Typing is limited; a longer name read from the settings is shown whole.
        nomes_[k]->setMaxLength(std::max<int>(kNomeDigitado, caption.size()));
        nomes_[k]->setText(caption);
    }
    // Any ChSomValue other than 1 shows as unchecked.
    som_->setChecked(o.ChSomValue == 1);
}

void OpcoesWindow::syncFromModel() {
    // The children are brought up to date before the window follows the model's Visible flag, so a
    // window that appears shows the current names.
    syncChildren();
    if (followModel(f_.opcoes.Visible))
        activateWindow();
}

void OpcoesWindow::paintBackground(QPainter& p) {
    const Opcoes& o = f_.opcoes;
    auto px = [this](const Control& c) { return toPixels(c.Left, c.Top, c.Width, c.Height); };
    // The background goes first, and every control-based picture is drawn over it.
    art::drawOptionsBackground(p, rect(), scale());
    // The back samples are designs 1 to 4. botaoDesign gives the control that holds each one.
    for (int d = 1; d <= 4; ++d)
        art::drawBackSample(p, px(o.botaoDesign(d)), d);
    art::drawSpeedTrack(p, px(o.CmdBar));
    art::drawButton(p, px(o.CmdCancelar), QStringLiteral("Cancelar"), scale());
    art::drawButton(p, px(o.CmdOk), QStringLiteral("OK"), scale());
    QFont label = art::labelFont(scale());
    // The label font is 10 design pixels times the scale. At scale 1.5 it is 15 pixels.
    label.setPixelSize(qRound(10 * scale()));
    p.setFont(label);
    p.setPen(labelColour(o.Label1));
    // TextDontClip lets the caption run past its box instead of being cut.
    p.drawText(px(o.Label1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
               QString::fromStdString(o.Label1.Caption));
    art::drawArrow(p, px(o.PicSeta));
    art::drawHandle(p, px(o.PicBar));
}

QColor OpcoesWindow::labelColour(const Control&) const {
    // Every label here is white, whichever control it belongs to.
    return Qt::white;
}

bool OpcoesWindow::takesMouse(const Control& c) const {
    const Opcoes& o = f_.opcoes;
    // The label, the sound control and the name controls get no routed mouse. The real QCheckBox
    // and QLineEdits placed over them take their own events. Single controls are matched by
    // address, and the name controls by their shared name.
    return &c != &o.Label1 && &c != &o.ChSom && c.name != "cNome";
}

void OpcoesWindow::route(Control& c, const MouseArgs& m) {
    Opcoes& o = f_.opcoes;
    // designDe gives 0 for a control that is no back sample. Any other value is the design number
    // passed on to Opcoes_BackClick.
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
