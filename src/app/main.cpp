// The desktop program: the splash, then the table with its windows.
#include <QApplication>
#include <QTimer>

#include "DataDir.h"
#include "QuitAfter.h"
#include "app/Replay.h"
#include "game/Frmmain.h"
#include "game/Shell.h"
#include "platform/Random.h"
#include "ui/DesktopPlatform.h"
#include "ui/MessageView.h"
#include "ui/OpcoesWindow.h"
#include "ui/SplashWindow.h"
#include "ui/TableWindow.h"

namespace {

constexpr int kSplashMs = 3650;

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvanto"));
    // The splash goes up before anything else is built.
    dv::SplashWindow splash;
    splash.show();
    QApplication::processEvents();

    // Destroyed in reverse: windows first, then the model, then the platform
    // its timers belong to. The splash waits its time from here.
    dv::DesktopPlatform plat;
    dv::Random rnd = dv::randomFromEnvironment();
    dv::Frmmain f(plat, rnd, dv::dataDir(QCoreApplication::applicationDirPath().toStdString()));
    dv::EventLogFromEnvironment log(f);
    dv::TableWindow table(f, plat);
    dv::MessageView box(f, plat, f.FrmBox1, &table);
    dv::MessageView fim(f, plat, f.FrmFim, &table);
    table.addWindow(&box);
    table.addWindow(&fim);
    dv::OpcoesWindow opcoes(f, plat, &table);
    table.addWindow(&opcoes);

    dv::closeAfterDelayFromEnvironment(table);
    QTimer::singleShot(kSplashMs, [&] {
        table.showOnScreen();
        splash.hide();
        plat.dispatch([&] { dv::CarregaFrmmain(f); });
    });
    return QApplication::exec();
}
