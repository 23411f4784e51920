// Renders the scalable icon to square PNG files, one per size, with Qt's own
// SVG renderer: dorvanto-icon <icon.svg> <out folder> <size>...
// Writes <out folder>/<size>x<size>/dorvanto.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

bool renderOne(QSvgRenderer& svg, const QString& outFolder, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
    }
    const QString folder = QStringLiteral("%1/%2x%2").arg(outFolder).arg(size);
    // No text chunks are added, so every build writes the same bytes.
    return QDir().mkpath(folder) &&
           image.convertToFormat(QImage::Format_ARGB32).save(folder + "/dorvanto.png", "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    // Only painting into images: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: dorvanto-icon <icon.svg> <out folder> <size>...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "dorvanto-icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size <= 0 || !renderOne(svg, args[2], size)) {
            std::fprintf(stderr, "dorvanto-icon: cannot write the %s icon\n", qPrintable(args[i]));
            return 1;
        }
    }
    return 0;
}
