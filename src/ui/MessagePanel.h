// A message panel (the box closing every hand, the end-of-match dialog):
// shown and hidden from its model, its labels wrapped in the box and its
// buttons leading to the game's handlers.
#pragma once

#include <vector>

#include "game/Frmmain.h"
#include "ui/Panel.h"

namespace dv {

class MessagePanel : public Panel {
  public:
    struct Button {
        Control* control;
        QString caption;
        void (*click)(Frmmain&);
    };

    MessagePanel(Frmmain& f, MessageWindow& model, std::vector<Control*> labels,
                 std::vector<Button> buttons);
    // The box closing every hand, with its OK.
    static MessagePanel box(Frmmain& f);
    // The end of a match, asking yes or no.
    static MessagePanel fim(Frmmain& f);

    bool shown() const override { return model_.Visible; }
    void paintBackground(QPainter& p, const QRectF& r, double s) const override;
    void route(Control& c, const MouseArgs& m) override;
    bool takesMouse(const Control& c) const override;
    QString buttonCaption(const Control& c) const override;
    TextLook textLook(const Control& c) const override;
    QColor labelColour(const Control& c) const override;

  private:
    const Button* button(const Control& c) const;

    Frmmain& f_;
    MessageWindow& model_;
    std::vector<Control*> labels_;
    std::vector<Button> buttons_;
};

}  // namespace dv
