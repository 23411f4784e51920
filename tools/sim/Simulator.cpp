// The headless run: the stand-in's input and the virtual clock until the run ends.
#include "Simulator.h"

#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iomanip>

#include "StandIn.h"
#include "Stats.h"
#include "game/Frmmain.h"
#include "game/NewHand.h"
#include "game/Shell.h"

namespace dv::sim {

namespace {

constexpr const char* kNames[4] = {"Jogador", "Bruno", "Carla", "Renato"};

// The options the dialog would apply, without touching any settings file.
void applyDefaultOptions(Frmmain& f, int speed) {
    f.opcoes.Loaded = true;
    f.opcoes.ChSomValue = 1;
    for (Seat s : kSeats)
        f.nomeLabel(s).Caption = kNames[seatIndex(s)];
    f.g.Velocidade = static_cast<std::int16_t>(speed);
    for (Control& t : f.PedrasEm)
        t.MousePointer = Cursor::Hand;
}

void printSummary(std::ostream& out, const Stats& s, double seconds, double virtualMs) {
    out << "hands: " << s.hands << "\nmatches: " << s.matches << "\nredeals: " << s.redeals
        << "\nblocked hands: " << s.blockedHands << " (ties: " << s.ties << ")\n";
    for (Seat seat : kSeats) {
        const int i = seatIndex(seat);
        out << seatId(seat) << ": hands won " << s.handsWon[i] << ", matches won "
            << s.matchesWon[i] << ", points " << s.pointsWon[i] << "\n";
    }
    if (s.hands > 0) {
        out << "virtual time per hand: " << std::fixed << std::setprecision(1)
            << virtualMs / 1000.0 / s.hands << " s\n";
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << "peak memory: " << usage.ru_maxrss << " kB\n";
    const double rate = seconds > 0 ? s.hands / seconds : 0;
    out << "speed: " << static_cast<long>(rate) << " hands/s\n";
}

// Thrown by the log at its first failed write; ends the run.
struct LogWriteFailed {
    int error;
};

std::string logError(const SimArgs& args, int error) {
    const std::string where = args.log == "-" ? "standard output" : args.log;
    return "cannot write the log to " + where + ": " + std::strerror(error);
}

}  // namespace

SimResult runSimulation(const SimArgs& args, std::ostream* logOut, std::ostream& summary) {
    HeadlessPlatform plat;
    plat.recordSounds = false;
    Random rnd = Random::fixed(args.seed);
    Frmmain f(plat, rnd, ".");
    EventLog log(f, logOut ? *logOut : summary);
    log.onWriteError = [] { throw LogWriteFailed{errno}; };
    // The log runs to hundreds of megabytes: written a megabyte at a time.
    log.batch(1 << 20);
    Stats stats(f, logOut ? &log : nullptr, args.check);
    f.events = &stats;
    StandIn human(f, plat, args.seed);
    applyDefaultOptions(f, args.speed);
    if (args.closeAt)
        plat.schedule(*args.closeAt, [&f] { Image1_Click(f); });

    SimResult result;
    const auto started = std::chrono::steady_clock::now();
    int idleRounds = 0;
    try {
        // The first match starts as the options dialog's first OK starts it.
        ComecaJogo(f);
        while (stats.hands < args.hands && !plat.closing()) {
            const long before = stats.moves + stats.hands;
            if (plat.now() >= human.lastInputAt() && !human.planNext()) {
                plat.runUntil(plat.now() + 1000);
            }
            plat.runUntil(human.lastInputAt());
            idleRounds = stats.moves + stats.hands == before ? idleRounds + 1 : 0;
            if (idleRounds > 200) {
                throw CheckFailed("the game is stuck: nobody can move (Vez " + f.g.Vez + ")");
            }
        }
    } catch (const ProgramClosing&) {
        // The close button: the run ends here, cleanly.
    } catch (const CheckFailed& e) {
        result.exitStatus = 1;
        result.error = e.what();
    } catch (const LogWriteFailed& e) {
        result.exitStatus = 1;
        result.error = logError(args, e.error);
    }
    // What is still kept or buffered must reach the file too.
    try {
        if (logOut && !log.failed())
            log.flush();
    } catch (const LogWriteFailed& e) {
        result.exitStatus = 1;
        result.error = logError(args, e.error);
    }
    if (logOut && !log.failed() && !logOut->flush()) {
        result.exitStatus = 1;
        result.error = logError(args, errno);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    printSummary(summary, stats, seconds, plat.now());
    return result;
}

}  // namespace dv::sim
