// The yardstick of bench/resources.sh: an empty Qt window, 482 x 299 pixels,
// doing nothing.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("empty-yardstick"));
    window.resize(482, 299);
    window.show();
    return QApplication::exec();
}
