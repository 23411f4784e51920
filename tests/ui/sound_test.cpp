// The real sound path against the private server of sound_server.sh: the
// stream the mixer shows, the sound switch, and a server missing or gone,
// with the one line it is worth and the new look at the next match.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <csignal>
#include <cstdlib>
#include <string>

#include "game/Frmmain.h"
#include "game/Shell.h"
#include "ui/DesktopPlatform.h"

namespace dv::test {
namespace {

const std::string kSounds = DV_BUILD_DIR;

bool serverRuns() {
    QProcess pactl;
    pactl.start("pactl", {"info"});
    return pactl.waitForFinished() && pactl.exitStatus() == QProcess::NormalExit &&
           pactl.exitCode() == 0;
}

// Watches the server for streams that start.
class StreamWatch {
  public:
    StreamWatch() {
        pactl_.start("pactl", {"subscribe"});
        pactl_.waitForStarted();
        pause(200);
    }
    // Whether a stream starts within ms.
    bool started(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            pactl_.waitForReadyRead(20);
            seen_ += pactl_.readAll();
            if (seen_.contains("'new' on sink-input"))
                return true;
        }
        return false;
    }
    static void pause(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

  private:
    QProcess pactl_;
    QByteArray seen_;
};

// The properties of the first stream found within ms, as pactl lists them.
QString firstStream(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QProcess pactl;
        pactl.start("pactl", {"list", "sink-inputs"});
        pactl.waitForFinished();
        const QString out = QString::fromUtf8(pactl.readAllStandardOutput());
        if (out.contains("Sink Input #"))
            return out;
    }
    return {};
}

int soundLines(const std::string& err) {
    int lines = 0;
    for (std::size_t at = 0; (at = err.find("sound", at)) != std::string::npos;
         at = err.find('\n', at))
        ++lines;
    return lines;
}

class RealSound : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DV_SOUND_SERVER") || !serverRuns())
            GTEST_SKIP() << "run through sound_server.sh, which starts a private sound server";
    }
};

TEST_F(RealSound, TheStreamCarriesTheGameName) {
    DesktopPlatform plat;
    plat.playSound(kSounds + "/abre.wav");
    const QString stream = firstStream(4000);
    // PipeWire names a cached sound's stream after the sample, whatever the
    // player asks; the samples' names therefore start with the game's.
    EXPECT_TRUE(stream.contains("media.name = \"Dorvanto")) << stream.toStdString();
    EXPECT_TRUE(stream.contains("media.role = \"event\"")) << stream.toStdString();
    EXPECT_TRUE(stream.contains("application.name = \"Dorvanto\"")) << stream.toStdString();
    EXPECT_TRUE(stream.contains("application.icon_name = \"dorvanto\"")) << stream.toStdString();
}

TEST_F(RealSound, TheSwitchOffPlaysNothingAndOnPlays) {
    StreamWatch watch;
    DesktopPlatform plat;
    Random rnd = Random::fixed(1);
    Frmmain f(plat, rnd, kSounds);
    f.opcoes.Loaded = true;

    f.opcoes.ChSomValue = 0;
    TocaSomAbre(f);
    TocaSom(f, false, false, true);
    EXPECT_FALSE(watch.started(1500));

    f.opcoes.ChSomValue = 1;
    TocaSomAbre(f);
    EXPECT_TRUE(watch.started(4000));
}

TEST_F(RealSound, NoServerIsOneLineAndTheNextMatchLooksAgain) {
    DesktopPlatform plat;
    qputenv("PULSE_SERVER", "unix:/nonexistent/dorvanto");
    testing::internal::CaptureStderr();
    for (int k = 0; k < 3; ++k) {
        plat.playSound(kSounds + "/bip.wav");
        StreamWatch::pause(300);
    }
    EXPECT_EQ(soundLines(testing::internal::GetCapturedStderr()), 1);
    qunsetenv("PULSE_SERVER");

    StreamWatch watch;
    plat.playSound(kSounds + "/bip.wav");
    EXPECT_FALSE(watch.started(1000)) << "looked again before the next match";
    plat.matchStarting();
    plat.playSound(kSounds + "/bip.wav");
    EXPECT_TRUE(watch.started(4000));
}

// Ends the server of sound_server.sh: runs alone, in its own process.
TEST_F(RealSound, AServerGoneIsOneLineAndANewOneIsFoundAtTheNextMatch) {
    const QByteArray server = qgetenv("DV_PULSE_PID");
    if (server.isEmpty())
        GTEST_SKIP() << "needs the process number of the PulseAudio server in DV_PULSE_PID";
    DesktopPlatform plat;
    {
        StreamWatch watch;
        plat.playSound(kSounds + "/bip.wav");
        ASSERT_TRUE(watch.started(4000));
    }
    testing::internal::CaptureStderr();
    ::kill(server.toInt(), SIGTERM);
    for (int k = 0; k < 50 && serverRuns(); ++k)
        StreamWatch::pause(100);
    ASSERT_FALSE(serverRuns());
    for (int k = 0; k < 3; ++k) {
        plat.playSound(kSounds + "/pega1.wav");
        StreamWatch::pause(300);
    }
    EXPECT_EQ(soundLines(testing::internal::GetCapturedStderr()), 1);

    QProcess again;
    again.start("pipewire-pulse", {});
    for (int k = 0; k < 50 && !serverRuns(); ++k)
        StreamWatch::pause(100);
    ASSERT_TRUE(serverRuns());
    StreamWatch watch;
    plat.matchStarting();
    plat.playSound(kSounds + "/pega1.wav");
    EXPECT_TRUE(watch.started(4000));
    again.terminate();
    again.waitForFinished();
}

}  // namespace
}  // namespace dv::test
