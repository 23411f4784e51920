// The options dialog's window: frameless, owned by the main window, moved by
// dragging its background, drawn from the Opcoes model, with real text boxes
// for the four names and a real check box for the sound.
#pragma once

#include <QPointF>
#include <array>

#include "game/Frmmain.h"
#include "ui/DraggableView.h"
#include "ui/SyncedWindow.h"

class QCheckBox;
class QLineEdit;

namespace dv {

class OpcoesWindow : public DraggableView, public SyncedWindow {
  public:
    OpcoesWindow(Frmmain& f, DesktopPlatform& plat, QWidget* owner);
    void syncFromModel() override;

    QLineEdit* nameBox(int k) const { return nomes_[k]; }
    QCheckBox* soundBox() const { return som_; }

  protected:
    void paintBackground(QPainter& p) override;
    QColor labelColour(const Control& c) const override;
    void route(Control& c, const MouseArgs& m) override;
    bool takesMouse(const Control& c) const override;

  private:
    void buildChildren();
    void syncChildren();

    Frmmain& f_;
    std::array<QLineEdit*, 4> nomes_{};
    QCheckBox* som_ = nullptr;
};

}  // namespace dv
