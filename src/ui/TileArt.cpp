// Tile faces with their pips, the four back designs and the pass plaques.
#include <QPainterPath>
#include <array>
#include <cmath>

#include "ui/TileArt.h"

#include "ui/TextShaping.h"

namespace dv::art {

namespace {

// base fills the gradient of a back or plaque, dark outlines a back, and accent draws the
// patterns, the inner frame and the plaque's border.
struct Palette {
    QColor base, dark, accent;
};

// Colours of the back designs 1..4 (index 0 unused).
const std::array<Palette, 5> kBacks = {{
    {},
    {{150, 28, 40}, {96, 14, 24}, {224, 178, 92}},
    {{28, 52, 120}, {14, 28, 74}, {236, 200, 96}},
    {{196, 78, 126}, {120, 36, 72}, {250, 236, 244}},
    {{32, 96, 48}, {16, 56, 28}, {246, 196, 38}},
}};

// Any design outside 1..4 falls back to design 1's colours, so the empty entry at index 0 is never
// read: palette(0) and palette(7) both give kBacks[1].
const Palette& palette(int design) {
    return kBacks[design >= 1 && design <= 4 ? design : 1];
}

// Pip cells (column, row) on a 3 x 3 grid of a standing half.
const std::array<std::vector<std::pair<int, int>>, 7> kPips = {{
    {},
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}},
}};

// The corner radius is 14% of the shorter side, and the path sits half a pixel inside r on every
// side. For a 40 x 80 tile that gives k = 5.6.
QPainterPath tileShape(const QRectF& r) {
    QPainterPath path;
    double k = std::min(r.width(), r.height()) * 0.14;
    path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), k, k);
    return path;
}

// The top half of a standing tile, the left half of a lying one.
QRectF firstHalf(const QRectF& r, bool standing) {
    return standing ? QRectF(r.left(), r.top(), r.width(), r.height() / 2)
                    : QRectF(r.left(), r.top(), r.width() / 2, r.height());
}

// The pips of one half; lying halves turn the pattern a quarter.
void addPips(std::vector<QPointF>& centres, const QRectF& half, int n, bool standing) {
    // Cells are 27% of the half's width apart, around the half's centre. (col - 1) maps columns 0,
    // 1, 2 to -1, 0, +1, so a half 40 wide puts cell (0, 0) at 10.8 left of and above the centre.
    double step = half.width() * 0.27;
    QPointF c = half.center();
    for (auto [col, row] : kPips[n]) {
        // Swapping column and row transposes the grid, so the six's two columns of three become
        // two rows of three on a lying half.
        if (!standing)
            std::swap(col, row);
        centres.emplace_back(c.x() + (col - 1) * step, c.y() + (row - 1) * step);
    }
}

}  // namespace

void drawFace(QPainter& p, const QRectF& r, int value, bool standing) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 253, 244));
    g.setColorAt(1, QColor(226, 220, 200));
    p.setBrush(g);
    // The outline grows with the tile's width, at a thirtieth of it, but is never thinner than 0.8
    // pixel.
    p.setPen(QPen(QColor(70, 64, 52), std::max(0.8, r.width() / 30)));
    p.drawPath(tileShape(r));

    // The divider's inset comes from the first half's shorter side, and the line stops twice the
    // inset short of each edge across the tile's short axis.
    const QRectF a = firstHalf(r, standing);
    const double inset = std::min(a.width(), a.height()) * 0.06;
    p.setPen(QPen(QColor(110, 100, 84), std::max(0.8, r.width() / 36)));
    if (standing)
        p.drawLine(QPointF(r.left() + inset * 2, r.center().y()),
                   QPointF(r.right() - inset * 2, r.center().y()));
    else
        p.drawLine(QPointF(r.center().x(), r.top() + inset * 2),
                   QPointF(r.center().x(), r.bottom() - inset * 2));
    // The pips come from facePips, so what is drawn and what facePips reports always agree.
    const Pips pips = facePips(r, value, standing);
    p.setBrush(kPipColour);
    p.setPen(Qt::NoPen);
    for (QPointF c : pips.centres)
        p.drawEllipse(c, pips.radius, pips.radius);
    p.restore();
}

// a is the first half and b is the same rectangle moved by half the tile's height or width. The
// tens digit goes on a and the units digit on b: value 34 puts 3 pips on a and 4 on b. The % 7
// keeps each count inside kPips, so a digit 7 gives a blank half. The radius is 9.5% of the half's
// width.
Pips facePips(const QRectF& r, int value, bool standing) {
    const QRectF a = firstHalf(r, standing);
    const QRectF b = standing ? a.translated(0, r.height() / 2) : a.translated(r.width() / 2, 0);
    Pips pips;
    pips.radius = a.width() * 0.095;
    addPips(pips.centres, a, value / 10 % 7, standing);
    addPips(pips.centres, b, value % 10 % 7, standing);
    return pips;
}

namespace {

// Each grid cell is a third of the shorter side, with one diamond at each cell's centre. Rows and
// columns repeat while the centre stays inside r, so a long tile gets more rows. drawBack's clip
// path trims whatever spills past the tile's outline.
void drawFigures(QPainter& p, const QRectF& r, const Palette& c) {
    double u = std::min(r.width(), r.height()) / 3;
    p.setPen(Qt::NoPen);
    p.setBrush(c.accent);
    for (double y = r.top() + u / 2; y < r.bottom(); y += u) {
        for (double x = r.left() + u / 2; x < r.right(); x += u) {
            QPolygonF diamond;
            diamond << QPointF(x, y - u * 0.32) << QPointF(x + u * 0.22, y)
                    << QPointF(x, y + u * 0.32) << QPointF(x - u * 0.22, y);
            p.drawPolygon(diamond);
        }
    }
}

// Petals are spaced evenly on a circle at 0.55 of the radius, each 0.42 of the radius across. The
// heart is drawn last, on top of the petals' inner edges.
void drawFlower(QPainter& p, QPointF c, double radius, const QColor& petal, const QColor& heart,
                int petals) {
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int k = 0; k < petals; ++k) {
        double a = 2 * M_PI * k / petals;
        QPointF at = c + QPointF(std::cos(a), std::sin(a)) * radius * 0.55;
        p.drawEllipse(at, radius * 0.42, radius * 0.42);
    }
    p.setBrush(heart);
    p.drawEllipse(c, radius * 0.38, radius * 0.38);
}

// Each cell is half the shorter side, so a tile twice as long as it is wide holds two flowers.
void drawFlowers(QPainter& p, const QRectF& r, const Palette& c) {
    double u = std::min(r.width(), r.height()) / 2;
    for (double y = r.top() + u / 2; y < r.bottom(); y += u) {
        for (double x = r.left() + u / 2; x < r.right(); x += u)
            drawFlower(p, {x, y}, u * 0.36, c.accent, QColor(246, 200, 60), 5);
    }
}

// There is one sunflower per half, at the quarter points along the tile's long axis. standing
// picks that axis.
void drawSunflowers(QPainter& p, const QRectF& r, const Palette& c, bool standing) {
    double u = std::min(r.width(), r.height());
    QPointF first = standing ? QPointF(r.center().x(), r.top() + r.height() / 4)
                             : QPointF(r.left() + r.width() / 4, r.center().y());
    QPointF second =
        standing ? first + QPointF(0, r.height() / 2) : first + QPointF(r.width() / 2, 0);
    for (QPointF at : {first, second})
        drawFlower(p, at, u * 0.36, c.accent, QColor(110, 62, 20), 10);
}

}  // namespace

// The inner rectangle is inset by 12% of the shorter side. The clip to the tile's shape is set
// before the patterns, so they cannot overrun the rounded corners, and the frame is drawn last
// over the pattern. The switch reads the design itself, not the palette, so design 1 and any
// out-of-range design get only the frame.
void drawBack(QPainter& p, const QRectF& r, int design, bool standing) {
    const Palette& c = palette(design);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape = tileShape(r);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, c.base.lighter(118));
    g.setColorAt(1, c.base);
    p.setBrush(g);
    p.setPen(QPen(c.dark, std::max(0.8, std::min(r.width(), r.height()) / 30)));
    p.drawPath(shape);
    double m = std::min(r.width(), r.height()) * 0.12;
    QRectF inner = r.adjusted(m, m, -m, -m);
    p.setClipPath(shape);
    switch (design) {
        case 2:
            drawFigures(p, inner, c);
            break;
        case 3:
            drawFlowers(p, inner, c);
            break;
        case 4:
            drawSunflowers(p, inner, c, standing);
            break;
        default:
            break;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c.accent, std::max(0.6, m * 0.35)));
    p.drawRoundedRect(inner, m * 0.6, m * 0.6);
    p.restore();
}

// The painter moves to the plaque's centre, so the text box is centred on the origin. For seat 2
// the box's sides are swapped and the painter turns a quarter, so the word runs along the plaque's
// long side.
void drawPlaque(QPainter& p, const QRectF& r, int design, int seat) {
    const Palette& c = palette(design);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    double k = std::min(r.width(), r.height()) * 0.2;
    p.setBrush(c.base);
    p.setPen(QPen(c.accent, std::max(1.0, k * 0.25)));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), k, k);
    bool tall = seat == 2;
    QRectF text = tall ? QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width())
                       : QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.translate(r.center());
    if (tall)
        p.rotate(-90);
    // The fixed word has no combining marks, so it never needs the shaper.
    QFont font = unshaped(QFont("DejaVu Sans"));
    font.setBold(true);
    // The text is 36% of the text box's height, and never under 1 pixel.
    font.setPixelSize(std::max(1, static_cast<int>(text.height() * 0.36)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignCenter, QStringLiteral("Passou"));
    p.restore();
}

// E kinds are drawn standing and D kinds lying. index is the face value for faces and the back
// design for backs and plaques.
void drawImage(QPainter& p, const QRectF& r, const Image& img) {
    switch (img.kind) {
        case ImageKind::FaceE:
        case ImageKind::FaceD:
            drawFace(p, r, img.index, img.kind == ImageKind::FaceE);
            break;
        case ImageKind::BackE:
        case ImageKind::BackD:
            drawBack(p, r, img.index, img.kind == ImageKind::BackE);
            break;
        case ImageKind::Plaque:
            drawPlaque(p, r, img.index, img.seat);
            break;
        case ImageKind::None:
            break;
    }
}

}  // namespace dv::art
