// Buttons of the message windows and the move by the background.
#include "ui/MessageView.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "game/Scoring.h"
#include "ui/Artwork.h"

namespace dv {

MessageView::MessageView(Frmmain& f, DesktopPlatform& plat, MessageWindow& model, QWidget* owner)
    : DraggableView(plat, model.surface, owner), f_(f), model_(model) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The surface's size is in twips, and dividing by 15 gives pixels: a surface 4500 by 3000
    // twips makes a 300 by 200 window.
    setFixedSize(qRound(model.surface.Width / 15), qRound(model.surface.Height / 15));
    setPlacement(1, {0, 0});
}

void MessageView::syncFromModel() {
    // followModel shows or hides the window to match the model and centres it on its owner the
    // first time it is shown.
    followModel(model_.Visible);
}

void MessageView::paintBackground(QPainter& p) {
    art::drawMessageBackground(p, rect(), scale());
}

QColor MessageView::labelColour(const Control&) const {
    return {60, 34, 12};
}

bool MessageView::takesMouse(const Control& c) const {
    // Controls are told apart by name here, so any control whose name starts with Lbl lets presses
    // through.
    return !c.name.starts_with("Lbl");
}

// Only clicks on the three named buttons reach a handler; any other name, or any other mouse
// event, does nothing.
void MessageView::route(Control& c, const MouseArgs& m) {
    if (m.kind != MouseKind::Click)
        return;
    if (c.name == "PicOK")
        PicOK_Click(f_);
    else if (c.name == "CmdSim")
        CmdSim_Click(f_);
    else if (c.name == "CmdNao")
        CmdNao_Click(f_);
}

}  // namespace dv
