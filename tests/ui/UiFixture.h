// A main window with its message box on a desktop platform that records
// sounds and documents instead of playing or opening them, and synthetic
// mouse input in table twips.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Frmmain.h"
#include "ui/DesktopPlatform.h"
#include "ui/MessagePanel.h"
#include "ui/TableWindow.h"

namespace dv::test {

class RecordingPlatform : public DesktopPlatform {
  public:
    void playSound(const std::string& path) override { sounds.push_back(path); }
    bool openDocument(const std::string& path) override {
        documents.push_back(path);
        return true;
    }
    std::vector<std::string> sounds;
    std::vector<std::string> documents;
};

struct Routed {
    std::string name;
    int index;
    MouseKind kind;
    int button;
    float x, y;
};

// The real table window, noting every event before the game handles it.
class RecordingTable : public TableWindow {
  public:
    using TableWindow::TableWindow;
    std::vector<Routed> routed;
    bool forward = false;

  protected:
    void route(Control& c, const MouseArgs& m) override {
        routed.push_back({c.name, c.index, m.kind, m.button, m.x, m.y});
        if (forward)
            TableWindow::route(c, m);
    }
};

// A fresh folder per test and user for the program's files, as its settings.
inline std::string scratch() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "x";
    std::replace(name.begin(), name.end(), '/', '_');
    auto dir = std::filesystem::temp_directory_path() /
               ("dorvanto-ui-tests-" + std::to_string(::getuid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

struct UiTable {
    explicit UiTable(int width = 800, int height = 600)
        : rnd(Random::fixed(3)),
          f(plat, rnd, scratch()),
          table(f, plat),
          box(MessagePanel::box(f)) {
        table.addPanel(box);
        table.endSplash();
        table.resize(width, height);
        table.show();
        QCoreApplication::processEvents();
    }

    // Pixel of a point given in table twips.
    QPointF at(double x, double y) const { return table.toPixels(x, y, 0, 0).topLeft(); }
    void mouse(QEvent::Type type, QPointF pixel, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, pixel, table.mapToGlobal(pixel), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&table, &e);
    }
    void press(QPointF p, Qt::MouseButton b = Qt::LeftButton) {
        mouse(QEvent::MouseButtonPress, p, b, b);
    }
    void move(QPointF p, Qt::MouseButtons held = Qt::LeftButton) {
        mouse(QEvent::MouseMove, p, Qt::NoButton, held);
    }
    void release(QPointF p, Qt::MouseButton b = Qt::LeftButton) {
        mouse(QEvent::MouseButtonRelease, p, b, Qt::NoButton);
    }
    void click(const Control& c, QPointF offset = {}) {
        QPointF p = at(offset.x() + c.Left + c.Width / 2, offset.y() + c.Top + c.Height / 2);
        press(p);
        release(p);
    }
    // A control of a panel, clicked where the panel is now.
    void click(const Panel& panel, const Control& c) { click(c, panel.pos); }
    // The window's picture as a player sees it.
    QImage shot() { return table.grab().toImage(); }

    RecordingPlatform plat;
    Random rnd;
    Frmmain f;
    RecordingTable table;
    MessagePanel box;
};

}  // namespace dv::test
