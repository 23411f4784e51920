#include "ui/DraggableView.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QWindow>

namespace dv {

bool DraggableView::followModel(bool visible) {
    bool shown = false;
    if (visible && !isVisible()) {
        if (!placed_ && parentWidget()) {
            QRect owner = parentWidget()->geometry();
            move(owner.center() - QPoint(width() / 2, height() / 2));
            placed_ = true;
        }
        show();
        raise();
        shown = true;
    } else if (!visible && isVisible()) {
        hide();
    }
    if (isVisible())
        updateIfChanged();
    return shown;
}

void DraggableView::pressOnBackground(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    if (windowHandle() && windowHandle()->startSystemMove())
        return;
    // Without a window manager that moves windows, follow the mouse ourselves.
    dragging_ = true;
    dragOffset_ = e->globalPosition() - QPointF(pos());
}

void DraggableView::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) {
        move((e->globalPosition() - dragOffset_).toPoint());
        return;
    }
    SurfaceView::mouseMoveEvent(e);
}

void DraggableView::mouseReleaseEvent(QMouseEvent* e) {
    if (dragging_) {
        dragging_ = false;
        return;
    }
    SurfaceView::mouseReleaseEvent(e);
}

void DraggableView::closeEvent(QCloseEvent* e) {
    // Qt asks every window before it quits: a refusal then would keep the
    // program alive, so only the end of the program may close these.
    if (plat_.closing())
        e->accept();
    else
        e->ignore();
}

}  // namespace dv
