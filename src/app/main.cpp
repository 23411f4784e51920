// The desktop program: one window, showing the splash, then the table with
// its panels.
#include <QApplication>
#include <QTimer>

#include "DataDir.h"
#include "QuitAfter.h"
#include "TermSignal.h"
#include "app/Replay.h"
#include "game/Frmmain.h"
#include "game/Shell.h"
#include "keyboard/Teclado.h"
#include "platform/Random.h"
#include "ui/AccessibleTable.h"
#include "ui/DesktopPlatform.h"
#include "ui/KeyInput.h"
#include "ui/MessagePanel.h"
#include "ui/OpcoesPanel.h"
#include "ui/TableWindow.h"

namespace {

constexpr int kSplashMs = 3650;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvanto"));

    // Destroyed in reverse: the window first, then the model, then the
    // platform its timers belong to.
    dv::DesktopPlatform plat;
    dv::Random rnd = dv::randomFromEnvironment();
    dv::Frmmain f(plat, rnd, dv::dataDir(QCoreApplication::applicationDirPath().toStdString()));
    dv::EventLogFromEnvironment log(f);
    dv::Teclado teclado(f);
    dv::TableWindow table(f, plat);
    // The splash is the window's first picture, up before the panels are
    // built; it waits its time from here.
    table.showOnScreen();
    QApplication::processEvents();

    dv::MessagePanel box = dv::MessagePanel::box(f);
    dv::MessagePanel fim = dv::MessagePanel::fim(f);
    dv::OpcoesPanel opcoes(f, plat, table);
    table.addPanel(box);
    table.addPanel(fim);
    table.addPanel(opcoes);
    table.useKeyboard(teclado);
    new dv::KeyInput(teclado, plat, table, &opcoes);  // owned by the window
    dv::AccessibleTable accessible(teclado, plat, table, opcoes);
    dv::closeAfterDelayFromEnvironment(table);
    dv::closeOnTermSignal(table);
    QTimer::singleShot(kSplashMs, &table, [&] {
        table.endSplash();
        plat.dispatch([&] { dv::CarregaFrmmain(f); });
    });
    return QApplication::exec();
}
