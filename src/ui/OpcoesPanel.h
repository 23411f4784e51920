// The options dialog as a panel of the table window, not modal: drawn from the
// Opcoes model, with real text boxes for the four names and a real check box
// for the sound, children of the table window placed and scaled with the panel.
#pragma once

#include <array>

#include "game/Frmmain.h"
#include "ui/Panel.h"

class QCheckBox;
class QLineEdit;

namespace dv {

class DesktopPlatform;

class OpcoesPanel : public Panel {
  public:
    OpcoesPanel(Frmmain& f, DesktopPlatform& plat, SurfaceView& view);

    QLineEdit* nameBox(int k) const { return nomes_[k]; }
    QCheckBox* soundBox() const { return som_; }

    bool shown() const override { return f_.opcoes.Visible; }
    void paintBackground(QPainter& p, const QRectF& r, double s) const override;
    void syncFromModel() override;
    void layout(const SurfaceView& view, bool shown) override;
    void route(Control& c, const MouseArgs& m) override;
    bool takesMouse(const Control& c) const override;

  private:
    // The boxes' pictures, painted while a panel in front hides the boxes.
    void paintBoxes(QPainter& p, const QRectF& r, double s) const;

    Frmmain& f_;
    DesktopPlatform& plat_;
    std::array<QLineEdit*, 4> nomes_{};
    QCheckBox* som_ = nullptr;
    double laidOutScale_ = 0;
    bool boxesShown_ = false;
};

}  // namespace dv
