// A window painted from a scene of control surfaces: the table, and the
// panels in front of it, all with twips scaled to pixels the same way. The
// mouse is hit-tested against the model: the topmost panel under a press
// takes it (a control of it, or its background, which drags the panel);
// elsewhere the table's control does. The control under a press keeps the
// mouse until the release, disabled controls ignore it, and the pointer
// follows the control's MousePointer.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "platform/Surface.h"
#include "ui/DesktopPlatform.h"
#include "ui/Layer.h"
#include "ui/Panel.h"

namespace dv {

class SurfaceView : public QWidget, public Layer {
  public:
    SurfaceView(DesktopPlatform& plat, Surface& surface, QWidget* parent = nullptr);

    // Logical pixels per design pixel (15 twips); the surface's top-left.
    double scale() const { return scale_; }
    QPointF origin() const { return origin_; }
    QPointF toTwips(QPointF pixels) const;
    QRectF toPixels(double left, double top, double width, double height) const;
    QRectF toPixels(const QRectF& twips) const;
    // The window's whole area in table twips.
    QRectF windowTwips() const;
    // Where a shown control lies in the window: on a shown panel, or on the
    // drawn table.
    std::optional<QRectF> pixelsOf(const Control& c) const;

    // A panel in front of those added before it.
    void addPanel(Panel& p) { panels_.push_back(&p); }
    // Panels show, hide and place themselves from their models; the pointer
    // follows the control under it; the window repaints when anything drawn
    // has changed since the last call, so idle timer ticks cost no painting.
    void syncScene();

  protected:
    void setPlacement(double scale, QPointF origin);
    virtual void paintBackground(QPainter& p) = 0;
    // While false only the panels are drawn, on the window's background.
    virtual bool tableDrawn() const { return true; }
    // No panel and no control of the table lies under the point.
    bool onTableBackground(QPointF pixels) const;
    // A press where no control of the table takes the mouse.
    virtual void pressOnBackground(QMouseEvent*) {}

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

    DesktopPlatform& plat_;
    Surface& surface_;

  private:
    // What lies under a point: a layer, its surface and where it starts.
    struct Hit {
        Layer* layer;
        Panel* panel;
        Control* control;
        QPointF offset;
    };
    Hit hitAt(QPointF twips) const;
    Panel* panelAt(QPointF twips) const;
    // Skips pictures and buttons whose painting cannot reach into dirty.
    void paintLayer(QPainter& p, const Layer& layer, const Surface& s, QPointF offset,
                    const QRect& dirty);
    void showOrHide(Panel& p);
    void keepInside(Panel& p);
    void layoutPanels();
    void updateCursor();
    void updateIfChanged();
    // What the table's controls look like as painted last, in z-order.
    struct Painted {
        const Control* control;
        QRectF twips;
        std::size_t look;
        bool text;
    };
    void paintedTable(std::vector<Painted>& now) const;
    std::size_t panelsDigest() const;
    // The window's area that changed between two paintings of the table, or
    // nothing when only a whole repaint will do (a text changed).
    std::optional<QRect> changedArea(const std::vector<Painted>& now) const;
    void send(Hit h, MouseKind kind, int button, QMouseEvent* e);

    double scale_ = 1;
    QPointF origin_;
    std::vector<Panel*> panels_;
    Hit captured_{};
    int capturedButton_ = 0;
    Panel* dragged_ = nullptr;
    QPointF dragOffset_;
    QPointF pointer_{-1, -1};
    // As last painted: the panels and the window's placement as a digest,
    // the table control by control, so that a slide repaints only its tile.
    std::size_t panelsDrawn_ = 0;
    std::vector<Painted> tableDrawn_;
    std::vector<Painted> tableNow_;  // kept between syncs: a slide syncs at every step
};

}  // namespace dv
