// Buttons and labels of the message panels, told apart by identity.
#include "ui/MessagePanel.h"

#include <algorithm>

#include "game/MessageBoxes.h"
#include "ui/TableArt.h"

namespace dv {

// Labels and buttons are matched by address, so each pointer must point into model, which must
// outlive the panel together with f.
MessagePanel::MessagePanel(Frmmain& f, MessageWindow& model, std::vector<Control*> labels,
                           std::vector<Button> buttons)
    : Panel(model.surface),
      f_(f),
      model_(model),
      labels_(std::move(labels)),
      buttons_(std::move(buttons)) {}

MessagePanel MessagePanel::box(Frmmain& f) {
    FrmBox1Model& m = f.FrmBox1;
    return {f, m, {&m.LblMess}, {{&m.PicOK, QStringLiteral("OK"), PicOK_Click}}};
}

MessagePanel MessagePanel::fim(Frmmain& f) {
    FrmFimModel& m = f.FrmFim;
    return {f,
            m,
            {&m.LblMess, &m.LblPergunta},
            {{&m.CmdSim, QStringLiteral("Sim"), CmdSim_Click},
             {&m.CmdNao, QString::fromUtf8("Não"), CmdNao_Click}}};
}

// A linear search by address. It returns nullptr for labels and for every other control, which
// takesMouse and buttonCaption depend on.
const MessagePanel::Button* MessagePanel::button(const Control& c) const {
    auto it = std::find_if(buttons_.begin(), buttons_.end(),
                           [&](const Button& b) { return b.control == &c; });
    return it == buttons_.end() ? nullptr : &*it;
}

void MessagePanel::paintBackground(QPainter& p, const QRectF& r, double s) const {
    art::drawMessageBackground(p, r, s);
}

QColor MessagePanel::labelColour(const Control&) const {
    return {60, 34, 12};
}

// Only the listed buttons take the mouse; labels and anything unlisted let presses through to what
// lies behind.
bool MessagePanel::takesMouse(const Control& c) const {
    return button(c) != nullptr;
}

QString MessagePanel::buttonCaption(const Control& c) const {
    const Button* b = button(c);
    return b ? b->caption : QString();
}

// Only the listed labels are drawn, and they wrap. Any other control without a picture or a button
// caption is not drawn at all.
TextLook MessagePanel::textLook(const Control& c) const {
    bool label = std::find(labels_.begin(), labels_.end(), &c) != labels_.end();
    return label ? TextLook::Wrapped : TextLook::None;
}

// Only a Click runs a button's handler; Down, Move and Up on it do nothing, and clicks on other
// controls are ignored.
void MessagePanel::route(Control& c, const MouseArgs& m) {
    const Button* b = button(c);
    if (b && m.kind == MouseKind::Click)
        b->click(f_);
}

}  // namespace dv
