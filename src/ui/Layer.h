// One picture of the table window's scene with controls of its own: the table,
// or a panel in front of it. A layer says how each of its controls looks and
// where the mouse on them goes; the view does the scaling, the hit-testing and
// the mouse capture for every layer alike.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "platform/Control.h"

namespace dv {

enum class MouseKind { Down, Move, Up, Click };

// Button 1 left, 2 right, 4 middle; Shift 1 shift, 2 ctrl, 4 alt; X, Y in the
// control's own twips.
struct MouseArgs {
    MouseKind kind;
    int button;
    int shift;
    float x;
    float y;
};

// How a control without a picture is drawn.
enum class TextLook { None, Wrapped, OneLine };

class Layer {
  public:
    virtual ~Layer() = default;

    // Runs the game's handler for an event on a control (inside a dispatch).
    virtual void route(Control& c, const MouseArgs& m) = 0;
    // Controls that only show something (labels) let presses through.
    virtual bool takesMouse(const Control&) const { return true; }
    // A control drawn as a push button gets its caption here.
    virtual QString buttonCaption(const Control&) const { return {}; }
    virtual TextLook textLook(const Control&) const { return TextLook::None; }
    virtual QColor labelColour(const Control&) const { return Qt::white; }
    // Draws one control into r (logical pixels) at scale s.
    virtual void paintControl(QPainter& p, const Control& c, const QRectF& r, double s) const;
};

}  // namespace dv
