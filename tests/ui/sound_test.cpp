// The game's sounds really reach the sound server, and nothing does with the
// sound switch off. Runs under sound.sh, which provides a null sink.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include "game/Frmmain.h"
#include "game/Shell.h"
#include "ui/DesktopPlatform.h"

namespace dv::test {
namespace {

// Runs the event loop for up to ms, until the server reports a new stream.
bool streamStarted(QProcess& watch, int ms) {
    QElapsedTimer t;
    t.start();
    QByteArray seen;
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        watch.waitForReadyRead(20);
        seen += watch.readAll();
        if (seen.contains("'new' on sink-input"))
            return true;
    }
    return false;
}

TEST(RealSound, OpeningSoundPlaysOnlyWithTheSwitchOn) {
    if (qEnvironmentVariableIsEmpty("DV_PULSE_TEST"))
        GTEST_SKIP() << "run through sound.sh, which starts a sound server with a null sink";
    QProcess watch;
    watch.start("pactl", {"subscribe"});
    ASSERT_TRUE(watch.waitForStarted());

    DesktopPlatform plat;
    Random rnd = Random::fixed(1);
    Frmmain f(plat, rnd, DV_BUILD_DIR);
    f.opcoes.Loaded = true;

    f.opcoes.ChSomValue = 0;
    TocaSomAbre(f);
    EXPECT_FALSE(streamStarted(watch, 1500));

    f.opcoes.ChSomValue = 1;
    TocaSomAbre(f);
    EXPECT_TRUE(streamStarted(watch, 4000));
    watch.kill();
    watch.waitForFinished();
}

}  // namespace
}  // namespace dv::test
